// Three tables belong to the player rather than to one life. Their truth lies in global keys; these functions
// copy it into the tables (Load) and back (Save).
#pragma once

namespace liunian::DB {

// The slot catalogue, M_CunDangs.
void LoadCunDang();
void SaveCunDang();

// The mailbox, M_Mail.
void LoadMail();
void SaveMail();

// Which preset-hero scenarios of M_VandorJuBen are unlocked and cleared.
void LoadVDJuBen();
void SaveVDJuBen();

} // namespace liunian::DB
