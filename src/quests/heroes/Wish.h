// What every wish of a close friend shares. A character grown close enough confides a wish (a row of M_QingYuan, the
// lover's own) inside the gift or spar conversation; the wish then has no term and lives until the lover's reward.
// While the lover is away from the hero's party the wish is set aside: it offers nothing and hears only the lover's
// return. Every key is heard only from whom it should come, so that two wishes never answer one scene twice.
#pragma once

#include "quests/StepQuest.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"

namespace liunian {

class Wish : public StepQuest {
public:
    using StepQuest::StepQuest;

    // A wish set aside still hears that its lover is back.
    bool isValid() const override { return bool(renwu()); }
    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override;
    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info) override;
    KindScript script() const override;

    // The step of a wish's conversation at which the lover voices it, inside the gift or spar conversation.
    static constexpr int voiced = 1;

protected:
    Row<M_QingYuan> design() const { return M_QingYuan::GetEntity(renwu()->f_strparam2); }
    Row<M_Npc> lover() const { return giver(); }
    Row<M_GItem> rewardItem() const { return M_GItem::GetEntity(renwu()->f_rewarditem); }
    bool isSetAside() const { return !renwu()->f_valid; }
    bool isLover(const Row<M_Npc>& npc) const { return npc && npc->f_name == renwu()->f_faqijuese; }

    // Where a character stands, as the wishes name it: "普陀山".
    static QString placeOf(const M_Npc& npc);
    // And the district within that place, which the lover adds so that the hero need not search every one: "观音殿".
    static QString districtOf(const M_Npc& npc);

    // The row with what every kind writes, and the variables by which the lover voices the wish.
    Row<M_RenWu> createWish(const QuestInfo& request, ConversationStep step, QuestDialogueInfo& info);

    // Who is to send the key; the lover unless the kind says otherwise.
    virtual QString senderOf(const QString& key) const;
    // Whether the key came from whom it should, and is about this wish.
    virtual bool isMeant(const QuestMsg& msg) const;
    // Kinds that leave something on the map hide it while the wish is set aside.
    virtual void setAside() {}
    virtual void takeUp() {}

    // One piece of the reward to the hero, the design row fulfilled, and the row with all it made gone.
    void fulfil(QuestDialogueInfo& info, bool isResultOpen = false);

private:
    static const Keys& partyNotices();
    void leaveParty(const QuestMsg& msg, QuestDialogueInfo& info);
    void rejoinParty(const QuestMsg& msg, QuestDialogueInfo& info);
};

} // namespace liunian
