/*
 * Runs the hero's mailbox on two flags. f_isget marks a mail as settled, either by collecting its
 * attachments or by opening one that has none, and only settled mails can be deleted. Deletion
 * sets f_isdelete and keeps the row, which mailbox then filters out.
 */
#include "economy/mail.h"

#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

Rows<M_Mail> mailbox()
{
    Rows<M_Mail> mails = M_Mail::FindEntities([](const M_Mail& mail) { return !mail.f_isdelete; });
    // Reversed so that the rows added last are listed first.
    std::ranges::reverse(mails);
    return mails;
}

std::vector<Attachment> attachmentsOf(const M_Mail& mail)
{
    // A settled mail has nothing left to give, which prevents a second payout.
    if (mail.f_isget)
        return {};
    std::vector<Attachment> attachments{{M_GItem::GetEntity(mail.f_item1), mail.f_item1qty},
                                        {M_GItem::GetEntity(mail.f_item2), mail.f_item2qty},
                                        {M_GItem::GetEntity(mail.f_item3), mail.f_item3qty},
                                        {M_GItem::GetEntity(mail.f_item4), mail.f_item4qty}};
    std::erase_if(attachments, [](const Attachment& attachment) { return !attachment.item || attachment.qty <= 0; });
    return attachments;
}

void openMail(M_Mail& mail)
{
    if (mail.f_isget || !attachmentsOf(mail).empty())
        return;
    mail.f_isget = true;
    DB::Save();
}

void collectMails(const Rows<M_Mail>& mails)
{
    // Also true for an empty list, so no empty result is begun and nothing is saved.
    if (std::ranges::all_of(mails, [](const Row<M_Mail>& mail) { return mail->f_isget; }))
        return;
    GameResult::Begin();
    for (const Row<M_Mail>& mail : mails) {
        for (const auto& [item, qty] : attachmentsOf(*mail)) {
            AddToXingNang(item, heroKey, qty);
            GameResult::Append("获得了 " + item->f_chnname + QString("×%1").arg(qty), ResultType::GOOD);
        }
        // Set after the loop above, because attachmentsOf returns nothing once the flag is on.
        mail->f_isget = true;
    }
    DB::Save();
}

void deleteMails(const Rows<M_Mail>& mails)
{
    bool hasDeleted = false;
    for (const Row<M_Mail>& mail : mails) {
        if (mail->f_isget)
            mail->f_isdelete = hasDeleted = true;
    }
    if (hasDeleted)
        DB::Save();
}

} // namespace liunian
