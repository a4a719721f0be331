// A friend's wish to have an heirloom back from the one who took it. A marker stands where it lies; there its holder
// and the holder's friends meet the hero and the friend. After a won fight the marker leaves the map until the year
// turns, and the friend, told at once, gives the reward.

#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/heroes/Wish.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

enum Step { Heirloom = 2, Beaten = 3, Won = 4 };

const QString fightStart = "情缘传家宝战斗开始";
const QString fightBack = "情缘传家宝战斗";

QuestPlot heirloomPlot()
{
    return {
        .conversation = "QingYuan_ChuanJiaBao",
        .stages = {{Heirloom, "heirloom", Visit::Target, /*asEntry=*/false}, {Beaten, "beaten"}, {Won, "won"}},
        .fights = {{.start = fightStart,
                    .returnKey = fightBack,
                    .sides = Sides::WithAlly,
                    .after = Won,
                    .afterLoss = Beaten}},
    };
}

class QY_ChuanJiaBao : public Wish {
public:
    QY_ChuanJiaBao() : Wish(heirloomPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_QingYuan> wish = M_QingYuan::GetEntity(request.stringParam);
        const Row<M_Area> area = M_Area::GetEntity(wish->f_missiontarget);
        const Row<M_RenWu> row = createWish(request, LIUNIAN_STEP(Heirloom), info);

        const Row<M_Npc> marker = made(placeThing(area, JueSeType::任务互动红, "宝", "物", "BaoWu"));

        row->f_missiontarget = marker->f_name;
        row->f_strparam1 = wish->f_strparam1;
        row->f_detail =
            "前往" + inJournal(enumName(area->f_didian)) + "帮助" + inJournal(fullName(request.npc)) + "找回传家宝。";
        DB::Save();
        info.variables["missiontarget"] = enumName(area->f_didian);
        // The place alone leaves the hero to search every district of it.
        info.variables["missionspot"] = QString(area->f_chnname);
    }

private:
    Row<M_Npc> holder() const { return M_Npc::GetEntity(renwu()->f_strparam1); }
    Row<M_Npc> marker() const { return target(); }

    QString senderOf(const QString& key) const override
    {
        return key == fightStart || key == fightBack ? renwu()->f_strparam1 : renwu()->f_faqijuese;
    }

    void setAside() override { showMarker(false); }
    void takeUp() override { showMarker(true); }

    void showMarker(bool isShown) const
    {
        if (const Row<M_Npc> spot = marker())
            spot->f_isescape = !isShown;
    }

    Row<M_Npc> standIn(const QuestStage&) const override { return holder(); }

    void describe(const QuestStage&, QuestDialogueInfo& info) const override
    {
        info.variables["missionmenpai"] = ToShowString(holder()->f_menpai);
        info.variables["lover"] = fullName(lover());
    }

    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override
    {
        Rows<M_Npc> foes{holder()};
        for (const QString& key : {holder()->f_friend1, holder()->f_friend2}) {
            if (const Row<M_Npc> friendOfHolder = key.isEmpty() ? nullptr : M_Npc::GetEntity(key))
                foes.push_back(friendOfHolder);
        }
        return foes;
    }

    Row<M_Npc> allyOf(const QuestFight&) const override { return lover(); }

    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return lover(); }

    void settle(const QuestFight&, bool isWin, const Row<M_Npc>&, QVariantMap& variables) override
    {
        renwu()->f_step = LIUNIAN_STEP(Heirloom);
        if (isWin) {
            showMarker(false);
            variables["rewarditem"] = rewardItem() ? rewardItem()->f_chnname : QString();
        } else {
            variables["missionmenpai"] = ToShowString(holder()->f_menpai);
        }
    }

    // Whether the fight was lost or the heirloom taken, the friend's scene goes on at the heirloom.
    const Keys& keys() const override
    {
        static const Keys table{{"情缘传家宝失败", &QY_ChuanJiaBao::turnToHeirloom},
                                {"情缘传家宝接受", &QY_ChuanJiaBao::turnToHeirloom},
                                {"情缘传家宝奖励", &QY_ChuanJiaBao::claim}};
        return table;
    }

    void turnToHeirloom() const { renwu()->f_step = LIUNIAN_STEP(Heirloom); }

    void claim(QuestDialogueInfo& info)
    {
        // The friend's scene goes on as it stands: the heirloom answers nothing.
        fulfil(info);
        info.variables.remove("hasqingyuan");
    }
};

const QuestKind<QY_ChuanJiaBao> kind(QuestType::情缘_传家宝);

} // namespace
} // namespace liunian
