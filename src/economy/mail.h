// The mailbox. A mail is unread, then collected, then deleted, which only hides it.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

struct Attachment {
    Row<M_GItem> item;
    int qty = 0;
};

// Those not deleted, newest first.
Rows<M_Mail> mailbox();
// What there still is to collect.
std::vector<Attachment> attachmentsOf(const M_Mail& mail);

// Each of these saves, if it changes anything. Opening a mail that brings nothing counts as collecting it.
void openMail(M_Mail& mail);
void collectMails(const Rows<M_Mail>& mails);
// Leaves those that are not collected yet.
void deleteMails(const Rows<M_Mail>& mails);

} // namespace liunian
