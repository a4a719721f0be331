// The shape of a drawn event: someone comes to the hero, one conversation plays, and "结束" ends it. Characters are
// kept by key, because taking back a loss replaces every row.
#pragma once

#include "encounters/events/EventClass.h"

namespace liunian {

class DrawnEvent : public EventClass {
public:
    QuestDialogueInfo ReceiveMsg(const EventMsg& msg) final;

protected:
    // The conversation's "step".
    enum Step { Opening, Success, Failure };

    explicit DrawnEvent(QString conversation) : _conversation(std::move(conversation)) {}

    // Every message but the closing one.
    virtual void react(const EventMsg& msg, QuestDialogueInfo& answer) = 0;

    // A lookalike of a character, who is deleted when the event ends.
    Row<M_Npc> castStranger(const Row<M_Npc>& model);

    void open(const Row<M_Npc>& speaker, QVariantMap variables = {});
    // Starts the conversation anew at a later step, with the same speaker.
    void reopen(Step step, QVariantMap variables) const;
    Row<M_Npc> speaker() const { return M_Npc::GetEntity(_speaker); }

private:
    QString _conversation;
    QString _speaker;
    QStringList _strangers;
};

} // namespace liunian
