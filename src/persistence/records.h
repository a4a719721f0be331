// How slots (CunDang) and mails (GameMail) are laid out under their global keys. A record is a list of values in a
// fixed order; a new field goes at the end, and reads as zero or empty from an older record.
#pragma once

#include <QVariantList>

namespace liunian::records {

// One record for every row, in table order.
QVariantList allSlots();
QVariantList allMails();

// Fills the slot row that the record names; a record without a row is skipped.
void readSlot(const QVariantList& record);
// Appends a mail row.
void readMail(const QVariantList& record);

} // namespace liunian::records
