// A traitor of the hero's own sect hides somewhere far from home. A disciple who has tracked him there names the
// district, and the hero faces him alone.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/sects.h"
#include "quests/sect/SectQuest.h"

namespace liunian {
namespace {

Row<M_Npc> disciple()
{
    return M_Npc::FindEntity([sect = hero()->f_menpai](const M_Npc& npc) {
        return npc.f_ming == "弟子" && npc.f_menpai == sect && npc.f_type == JueSeType::龙套;
    });
}

class QM_QingLiMenHu : public SectQuest {
    static constexpr int trackedDown = 2;
    static constexpr int defeated = 3;
    static constexpr const char* conversation = "QingLiMenHu";

public:
    KindScript script() const override
    {
        return stepped(conversation, {{"tracked_down", trackedDown}, {"defeated", defeated}},
                       {"进入地图", "门派清理门户弟子报告", "门派清理门户战斗开始", "门派清理门户战斗"});
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        Rows<M_Area> hideouts = freeAreas();
        std::erase_if(hideouts, [](const Row<M_Area>& area) { return area->f_didian == homeOf(hero()->f_menpai); });
        const Row<M_Area> area = pick(hideouts);
        const Row<M_Npc> traitor = placeFoe(area, PowerWindow::inclusive(12000, 20000),
                                            [](const M_NpcGongLi& row) { return row.f_menpai == hero()->f_menpai; });
        const QString place = enumName(area->f_didian);
        return {
            .target = traitor->f_name,
            .contribution = 180,
            .speech = "本派叛徒" + inSpeech(fullName(traitor)) + "被发现正藏身于" + inSpeech(place) +
                      "之中，你带几名弟子尽快前往替本派清理门户。",
            .journal = "前往" + inJournal(place) + "替本派清理叛徒" + inJournal(fullName(traitor)) + "。",
        };
    }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) override
    {
        if (npc != target())
            return;
        info.conversation = conversation;
        info.variables["mission_step"] = step();
        info.variables["isdisciple"] = false;
    }

    void react(const QuestMsg& msg, QuestDialogueInfo& info) override
    {
        if (msg.message == "进入地图")
            arriveAt(msg.stringParam);
        else if (msg.message == "门派清理门户弟子报告")
            advance(trackedDown, "前往" + inJournal(placeAndDistrict(hideout())) + "清理叛徒" +
                                     inJournal(fullName(target())) + "。");
        else if (msg.message == "门派清理门户战斗开始")
            GameBattle::Quest_1v1(target(), "门派清理门户战斗");
        else if (msg.message == "门派清理门户战斗")
            afterFight(msg.boolParam, info);
    }

    void arriveAt(const QString& place) const
    {
        if (step() != handedOut || place != enumName(hideout()->f_didian))
            return;
        tell(conversation, handedOut, disciple(),
             {{"isdisciple", true}, {"targetpos", hideout()->f_chnname}, {"targetname", fullName(target())}});
    }

    void afterFight(bool isWin, QuestDialogueInfo& info)
    {
        settleFight(target());
        if (isWin)
            complete("已清理门户");
        else
            close(info);
        tell(conversation, isWin ? reportDue : defeated, nullptr);
    }

    ItemRare giftGrade() const override { return ItemRare::四阶; }
    void clearStage() override { Delete(target(), true); }

    Row<M_Area> hideout() const { return M_Area::GetEntity(target()->f_area); }
};

const QuestKind<QM_QingLiMenHu> kind(QuestType::门派_清理门户);

} // namespace
} // namespace liunian
