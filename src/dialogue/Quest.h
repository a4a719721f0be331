// The base of every quest. All that must last lies in the quest's M_RenWu row, which it finds again by name, because
// loading a save or taking back a loss replaces every row.
#pragma once

#include "engine/KeyTable.h"
#include "engine/Registry.h"
#include "frame/quest_records.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

#include <memory>
#include <optional>

namespace liunian {

class Quest {
public:
    virtual ~Quest() = default;

    // Only a valid quest is checked, sent messages and aged.
    virtual bool isValid() const { return renwu() && renwu()->f_valid; }
    // The quest has ended: its row is gone.
    bool isDelete() const { return !renwu(); }

    // Makes the row, with createRow(), and may answer with variables.
    virtual void Create(const QuestInfo& request, QuestDialogueInfo& info) = 0;
    // Binds the quest to the row that it has in a loaded life.
    virtual void Init(const Row<M_RenWu>& row) { m_renwuID = row->f_name; }
    // Offers a menu entry or a conversation, if the character concerns the quest at its present step.
    virtual void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) = 0;
    // By default the kind's table answers the message, if it has the key.
    virtual void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info)
    {
        table().answer(*this, msg.message, msg, info);
    }
    // True if the quest has just lapsed unfinished.
    virtual bool NextYear() = 0;

    // The conversations, message keys and steps that the kind's scripts may count on. The keys that the kind's table
    // answers are declared by the table.
    virtual KindScript script() const { return {}; }
    QStringList answerKeys(SentBy sender) const { return table().keys(sender); }
    auto answerSites() const { return table().sites(); }
    bool answers(const QString& key) const { return table().contains(key); }

    using Keys = KeyTable<Quest, const QuestMsg&, QuestDialogueInfo&>;
    // The keys that the kind answers, each with the member that answers it. Every live quest hears every message, so
    // keys must be the kind's own.
    virtual const Keys& keys() const;

protected:
    // Enters a key that the kind's data names, such as a fight's start or its way back, into the table by which the
    // kind answers, before those of `keys()`: a family's shape does so as the kind is made.
    void enterKey(Keys::Entry entry) { m_dataKeys.enter(std::move(entry)); }
    const Keys& dataKeys() const { return m_dataKeys; }
    // The one table that both declares the kind's keys and answers them: those that its data names, then its own.
    const Keys& table() const;
    // How a shape joins the two, once, at the table's first use.
    virtual Keys joinKeys() const { return Keys(m_dataKeys, keys()); }

    Row<M_RenWu> renwu() const { return m_renwuID.isEmpty() ? nullptr : M_RenWu::GetEntity(m_renwuID); }
    // A new row under a fresh key, with the quest's type set.
    Row<M_RenWu> createRow(QuestType type);

    // Adds the quest's entry to a menu, and remembers the slot for the two below.
    void offer(QuestDialogueInfo& info, const MenuEntry& entry) { m_missionId = info.addMenuEntry(entry); }
    void changeOffer(QuestDialogueInfo& info, const MenuEntry& entry) const { info.setMenuEntry(m_missionId, entry); }
    void withdrawOffer(QuestDialogueInfo& info) const { changeOffer(info, {}); }
    // Makes an entry that another quest has written the quest's own, where one entry serves both.
    void shareOffer(int slot) { m_missionId = slot; }
    int offeredSlot() const { return m_missionId; }
    // A step of a quest's conversation at a character: an entry of the menu, or the conversation at once, and another
    // face in place of the character's if `face` is given.
    void openStep(QuestDialogueInfo& info, const MenuEntry& step, bool asEntry, const Row<M_Npc>& face = nullptr);

private:
    Keys m_dataKeys;
    mutable std::optional<Keys> m_table;
    QString m_renwuID;
    int m_missionId = 0;
};

// The kinds that the game has a class for.
Registry<QuestType, Quest>& questKinds();

// Defining one puts a class into the factory: `const QuestKind<QM_DaZa> kind(QuestType::门派_打杂);`
template <class T>
struct QuestKind {
    explicit QuestKind(QuestType type)
    {
        registerKind(questKinds(), type, []() -> std::shared_ptr<Quest> { return std::make_shared<T>(); });
    }
};

} // namespace liunian
