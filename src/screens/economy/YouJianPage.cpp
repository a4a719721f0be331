/*
 * Lists the mail, shows the opened letter, and collects or deletes mails one by one or together.
 * The view names a mail by its place in mailbox(), which mailAt turns into a list of one row or
 * none. m_open is shared by rows() and letter(), and each action ends in a refresh so that both
 * are read again.
 */
#include "screens/economy/YouJianPage.h"

#include "economy/item_cell.h"
#include "economy/mail.h"
#include "shell/GamePage.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"

namespace liunian {

namespace {

// The mail at a place in the list, or nothing.
Rows<M_Mail> mailAt(int index)
{
    // The mailbox is read afresh for each tap. An index outside it gives an empty list, so the
    // callers need no check of their own.
    const Rows<M_Mail> mails = mailbox();
    return isIndexOf(index, mails) ? Rows<M_Mail>{mails[index]} : Rows<M_Mail>{};
}

} // namespace

void GamePage::ShowYouJian()
{
    open<YouJianPage>();
}

QVariantList YouJianPage::rows() const
{
    return listOf(mailbox(), [this](const Row<M_Mail>& mail) {
        return QVariantMap{{"title", mail->f_title},
                           {"desc", mail->f_desc.simplified()},
                           {"isOpen", mail == m_open},
                           {"isCollected", mail->f_isget},
                           {"canCollect", !attachmentsOf(*mail).empty()}};
    });
}

QVariantMap YouJianPage::letter() const
{
    // Deleting a mail does not clear m_open, so the flag must be asked as well, or a deleted
    // letter would stay on show.
    if (!m_open || m_open->f_isdelete)
        return {};
    const auto cellOf = [](const Attachment& attachment) {
        return itemCell(*attachment.item, QString::number(attachment.qty));
    };
    return {{"title", m_open->f_title}, {"desc", m_open->f_desc}, {"items", listOf(attachmentsOf(*m_open), cellOf)}};
}

int YouJianPage::unread() const
{
    // Counts by f_isget, the same flag that rows() hands out as isCollected.
    return M_Mail::CountEntities([](const M_Mail& mail) { return !mail.f_isget; });
}

void YouJianPage::selectMail(int index)
{
    // Runs once at most. With an index out of range, as when start() asks for 0 in an empty
    // mailbox, m_open stays as it was.
    for (const Row<M_Mail>& mail : mailAt(index)) {
        m_open = mail;
        openMail(*mail);
    }
    refresh();
}

void YouJianPage::getMail(int index)
{
    collectMails(mailAt(index));
    refresh();
}

void YouJianPage::deleteMail(int index)
{
    deleteMails(mailAt(index));
    refresh();
}

void YouJianPage::getAll()
{
    collectMails(M_Mail::FindEntities());
    refresh();
}

void YouJianPage::deleteAll()
{
    deleteMails(mailbox());
    refresh();
}

} // namespace liunian
