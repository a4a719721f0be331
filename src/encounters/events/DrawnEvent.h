// The shape of a drawn event: someone comes to the hero, one conversation plays in as many steps as the kind has, and
// "结束" ends it. Characters are kept by key, because taking back a loss replaces every row.
#pragma once

#include "encounters/events/EventClass.h"
#include "engine/KeyTable.h"
#include "tables/schema/characters.h"

#include <optional>

namespace liunian {

class DrawnEvent : public EventClass {
public:
    QuestDialogueInfo ReceiveMsg(const EventMsg& msg) final;
    KindScript script() const override;

protected:
    // The conversation's "step" at its start. A kind names its further steps in its script.
    static constexpr int Opening = 0;

    struct Script {
        QString conversation;
        // Its steps after the opening.
        QList<ScriptStep> steps;
    };

    explicit DrawnEvent(Script script);

    using Keys = KeyTable<DrawnEvent, const EventMsg&, QuestDialogueInfo&>;
    // The keys that the kind's choices send, besides the closing one, each with the member that answers it.
    virtual const Keys& keys() const;
    // Enters a key that the kind's data names, as a fight event does its fight's start and way back, into the table by
    // which the kind answers, before those of `keys()`: the shape of the event does so as the kind is made.
    void enterKey(Keys::Entry entry) { m_dataKeys.enter(std::move(entry)); }

    // A lookalike of a character, who is deleted when the event ends.
    Row<M_Npc> castStranger(const Row<M_Npc>& model);
    // Someone the kind made for itself in another way, to be deleted with the strangers.
    void deleteAtTheEnd(const Row<M_Npc>& made) { m_strangers << made->f_name; }

    void open(const Row<M_Npc>& speaker, QVariantMap variables = {})
    {
        openAt(ConversationStep::kept(Opening), speaker, std::move(variables));
    }
    // Starts the conversation anew at a later step, with the same speaker.
    void reopen(ConversationStep step, QVariantMap variables) { openAt(step, speaker(), std::move(variables)); }
    // The same with another speaker, who stays for the steps after.
    void openAt(ConversationStep step, const Row<M_Npc>& speaker, QVariantMap variables);
    Row<M_Npc> speaker() const { return M_Npc::GetEntity(m_speaker); }
    // The fight that the opening offers, for the name card, if any.
    virtual std::optional<OfferedFight> offeredFight() const { return std::nullopt; }

private:
    // The one table that both declares the kind's keys and answers them: the closing key and those that its data
    // names, then its own.
    const Keys& table() const;
    void close();

    Script m_script;
    Keys m_dataKeys;
    mutable std::optional<Keys> m_table;
    bool m_isClosed = false;
    QString m_speaker;
    QStringList m_strangers;
};

} // namespace liunian
