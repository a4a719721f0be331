// A friend's wish to have a letter of challenge carried to a rival, and word brought back. Letters of several friends
// to one addressee go in one entry, and one scene with the addressee takes them all.

#include "dialogue/emphasis.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/heroes/Wish.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

enum Step { Deliver = 2, Report = 3 };

// Both the plot's conversation and the mark by which sharedSlot() knows another letter's entry, so
// the two must agree.
const QString conversationTitle = "QingYuan_TiaoZhanShu";
// The one key that comes from the addressee; the reward key comes from the friend.
const QString accepted = "收下战书";

QuestPlot letterPlot()
{
    return {
        .conversation = conversationTitle,
        .stages = {{Deliver, "deliver", Visit::Target}, {Report, "report", Visit::Giver}},
    };
}

class QY_TiaoZhanShu : public Wish {
public:
    QY_TiaoZhanShu() : Wish(letterPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_Npc> addressee = M_Npc::GetEntity(M_QingYuan::GetEntity(request.stringParam)->f_missiontarget);
        const Row<M_RenWu> row = createWish(request, LIUNIAN_STEP(Deliver), info);
        // Check(), senderOf() and the later texts all find the addressee through this key.
        row->f_missiontarget = addressee->f_name;
        row->f_detail = "帮助" + inJournal(fullName(request.npc)) + "将挑战书送给" +
                        inJournal(placeOf(*addressee) + "的" + fullName(addressee)) + "。";
        DB::Save();
        info.variables["didian"] = placeOf(*addressee);
        info.variables["target"] = fullName(addressee);
        info.variables["quyu"] = districtOf(*addressee);
        info.variables["ta"] = GetTA(addressee->f_sex);
    }

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override
    {
        // This check does not call Wish::Check(), so it has to pass over a wish that is set aside
        // by itself.
        if (isSetAside())
            return;
        if (step() == Deliver && npc->f_name == renwu()->f_missiontarget) {
            // The search must come before this letter's own offer, or it would find itself. With
            // letters from two friends, the first takes a slot and names its friend; the second
            // finds that slot, shares it and changes the name to 他们, and no second entry appears.
            if (const int shared = sharedSlot(info)) {
                shareOffer(shared);
                info.variables["tzsfaqiren"] = "他们";
                return;
            }
            offer(info, {"挑战书", conversationTitle, LIUNIAN_STEP(Deliver)});
            info.variables["tzsfaqiren"] = fullName(lover());
        } else if (step() == Report && isLover(npc)) {
            offer(info, {renwu()->f_renwuname, conversationTitle, LIUNIAN_STEP(Report)});
            info.variables["tzstarget"] = fullName(target());
        }
    }

private:
    // The slot in which another friend's letter to the same addressee waits already, or 0.
    static int sharedSlot(const QuestDialogueInfo& info)
    {
        for (int slot = 1; slot <= QuestDialogueInfo::menuSlots; ++slot) {
            const QString number = QString::number(slot);
            // The title alone is not enough: a Report entry carries the same one. Someone who is
            // the addressee of one letter and awaits word of another would otherwise have the two
            // scenes merged.
            if (info.variables.value("questentrance" + number) == conversationTitle &&
                info.variables.value(missionStepOf(number)) == Deliver)
                return slot;
        }
        // Slots count from 1, so 0 is free to mean that none was found and reads as false in
        // Check().
        return 0;
    }

    QString senderOf(const QString& key) const override
    {
        // Wish::isMeant() compares the speaker with this name. Letters to one addressee give the
        // same answer for this key, which lets a single scene serve them all.
        return key == accepted ? renwu()->f_missiontarget : renwu()->f_faqijuese;
    }

    // No fights in this plot, hence nothing to do.
    void settle(const QuestFight&, bool, const Row<M_Npc>&, QVariantMap&) override {}

    const Keys& keys() const override
    {
        static const Keys table{{accepted, &QY_TiaoZhanShu::hearItAccepted}, {"情缘战书奖励", &QY_TiaoZhanShu::claim}};
        return table;
    }

    void hearItAccepted() const
    {
        // From here on the entry moves from the addressee to the friend, and the journal sends the
        // hero back.
        advance(LIUNIAN_STEP(Report),
                "回去告诉" + inJournal(fullName(lover())) + "，" + inJournal(fullName(target())) + "已收下挑战书。");
    }

    void claim(QuestDialogueInfo& info)
    {
        // The name is read before fulfil(), which ends the quest, and handed to the scene
        // afterwards.
        const QString reward = rewardItem() ? rewardItem()->f_chnname : QString();
        fulfil(info);
        info.variables["rewarditem"] = reward;
    }
};

const QuestKind<QY_TiaoZhanShu> kind(QuestType::情缘_挑战书);

} // namespace
} // namespace liunian
