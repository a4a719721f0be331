// The ring of errands: a letter to carry, goods to find, a hand with gathering or a craft, a bout, a ruffian to teach
// manners, a fighter to size up. Whoever receives the finished errand pays for it and names the next, up to the
// hundredth; every tenth ring brings a prize. The chain has no term, and the hero may leave it lying for years.

#include "dialogue/GameDialogue.h"
#include "dialogue/emphasis.h"
#include "economy/ItemChoice.h"
#include "economy/bag.h"
#include "economy/life_skills.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/StepQuest.h"
#include "quests/commissions/errands.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <climits>

namespace liunian {
namespace {

using namespace errands;

// The conversation's steps. The row stores only 1, 2 and 4; the others say how a fight went.
enum Step {
    Offer = 0,  // The giver offers the chain.
    Errand = 1, // The errand's own business.
    Done = 2,   // Its business done: claimed at once, or reported where the errand was asked.
    Retry = 3,  // A bout or a lesson lost; the errand waits to be tried again.
    Helped = 4, // A hand lent, or a ruffian taught: the pay is due.
};

const QStringList holdingsChanged{"采集", "生产", "购买", "出售"};
const QString sparFight = QStringLiteral("跑环切磋");
const QString lessonFight = QStringLiteral("跑环教训");

QuestPlot ringPlot()
{
    return {
        .conversation = "PaoHuan",
        .stages = {{Offer, "offer"}, {Errand, "errand"}, {Done, "done"}, {Retry, "retry"}, {Helped, "helped"}},
        .fights = {{.start = sparFight, .after = Done, .afterLoss = Retry},
                   {.start = lessonFight, .sides = Sides::CompanionsVsMany, .after = Done, .afterLoss = Retry}},
    };
}

// Whether a character can still be found. One who keeps out of sight after a beating is back on the map at the
// year's turn; one taken off the map, or gone from the world, is not.
bool isAround(const Row<M_Npc>& npc)
{
    return npc && !npc->f_area.isEmpty();
}

class QPH_PaoHuan : public StepQuest {
public:
    QPH_PaoHuan() : StepQuest(ringPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_Npc> starter = request.npc;
        const QString starterArea = starter ? starter->f_area : QString();
        // The first letter goes out of town, and not to the hero's own sect, which he can visit any day.
        const Row<M_Npc> addressee = pick(ordinaryCharacters({INT_MIN, INT_MAX}, [&](const M_Npc& npc) {
            const bool isFar = !isNormalMode() || (npc.f_area != starterArea && isOfAnotherSect(npc));
            return npc.f_qinmidu >= 0 && !npc.f_isescape && isFar;
        }));
        if (!addressee)
            return;
        const QString where = placeAndDistrict(M_Area::GetEntity(addressee->f_area));
        const QString who = fullName(addressee);

        const Row<M_RenWu> row = createRow(QuestType::跑环, MissionType::跑环任务, "江湖历练·1", addressee);
        row->f_missiontarget = addressee->f_name;
        row->f_detail = (starter ? fullName(starter) : QString()) + "委托你将一封书信交给" + inJournal(where) + "的" +
                        inJournal(who) + "。";
        row->f_rewardtype = RewardType::金币;
        row->f_rewardvalue = getRewardGold(1);
        row->f_reward = moneyText(row->f_rewardvalue);
        row->f_step = LIUNIAN_STEP(Errand);
        row->f_intparam1 = Letter;
        row->f_intparam2 = 1;
        row->f_isnew = true;
        info.variables["nexthuan"] = "你帮我把这书信交给" + inSpeech(where) + "的" + inSpeech(who) + "吧。";
    }

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override
    {
        const M_RenWu& row = *renwu();
        const int kind = row.f_intparam1;
        if (kind == Lesson && row.f_step == Errand && npc->f_name == row.f_missiontarget) {
            // The ruffian does not wait to be asked.
            info.conversation = plot().conversation;
            setMissionStep(info.variables, LIUNIAN_STEP(Errand));
            describeErrand(info);
            info.fight = offeredFor(lessonFight, npc);
            return;
        }
        const bool isAsker = npc->f_name == row.f_faqijuese;
        const bool isScouted = kind == Scouting && row.f_step == Errand && npc->f_name == row.f_strparam1;
        if (!isScouted && !(isAsker && isDue(row)))
            return;
        offer(info, {"江湖历练", plot().conversation, ConversationStep::kept(row.f_step)});
        describeErrand(info);
        if (kind == Spar && row.f_step == Errand)
            info.fight = offeredFor(sparFight, npc);
    }

    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info) override
    {
        if (!holdingsChanged.contains(msg.message))
            return StepQuest::ReceiveMsg(msg, info);
        if (errandKind() == Goods && step() == Errand) {
            renwu()->f_detail = goodsJournal(*renwu());
            DB::Save();
        }
    }

    // The chain never lapses. An errand whose people have left the world is asked again, of others.
    bool NextYear() override
    {
        if (!hasItsPeople()) {
            drawAgain(renwu(), nullptr);
            DB::Save();
        }
        return false;
    }

private:
    int errandKind() const { return renwu()->f_intparam1; }

    // Whether the one who asked has something to hear or pay now.
    bool isDue(const M_RenWu& row) const
    {
        switch (row.f_step) {
        case Errand: return row.f_intparam1 != Goods ? row.f_intparam1 <= Spar : goodsHeld(row) >= row.f_intparam3;
        case Done: return row.f_intparam1 == Goods || row.f_intparam1 == Spar || row.f_intparam1 == Scouting;
        case Helped: return row.f_intparam1 == Gathering || row.f_intparam1 == Production || row.f_intparam1 == Lesson;
        default: return false;
        }
    }

    bool hasItsPeople() const
    {
        const M_RenWu& row = *renwu();
        const bool isRuffianAbout =
            row.f_intparam1 != Lesson || row.f_step != Errand ||
            (isAround(target()) && M_Npc::GetEntity(row.f_strparam1) && M_Npc::GetEntity(row.f_strparam2));
        const bool isFighterAbout =
            row.f_intparam1 != Scouting || row.f_step != Errand || isAround(M_Npc::GetEntity(row.f_strparam1));
        return isAround(giver()) && (row.f_intparam1 == Lesson || isAround(target())) && isRuffianAbout &&
               isFighterAbout;
    }

    void describeErrand(QuestDialogueInfo& info) const
    {
        const M_RenWu& row = *renwu();
        info.variables["paohuantype"] = row.f_intparam1;
        info.variables["chenghu"] = GetChengHu(hero()->f_sex);
        switch (row.f_intparam1) {
        case Goods:
            info.variables["wupin"] = goodsWanted(row);
            info.variables["paohuanprice"] = moneyText(goodsPrice(row));
            break;
        case Gathering: info.variables["caijitype"] = row.f_strparam1; break;
        case Production: info.variables["shengchantype"] = row.f_strparam1; break;
        case Scouting:
            if (row.f_step == Done) {
                const Row<M_Npc> fighter = M_Npc::GetEntity(row.f_strparam1);
                info.variables["target2name"] = fighter ? fullName(fighter) : QString();
                info.variables["datanresult"] = fighter ? getNpcDatanResult(fighter) : QString();
            }
            break;
        default: break;
        }
    }

    // Where the conversation goes on after a step of the errand.
    void goOn(QuestDialogueInfo& info, ConversationStep shown) const
    {
        setMissionStep(info.variables, shown);
        info.variables["paohuantype"] = errandKind();
        info.variables["chenghu"] = GetChengHu(hero()->f_sex);
    }

    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>&) const override
    {
        if (fight.start == sparFight)
            return {target()};
        return {target(), M_Npc::GetEntity(renwu()->f_strparam1), M_Npc::GetEntity(renwu()->f_strparam2)};
    }

    void settle(const QuestFight& fight, bool isWin, const Row<M_Npc>&, QVariantMap& variables) override
    {
        variables["paohuantype"] = errandKind();
        variables["chenghu"] = GetChengHu(hero()->f_sex);
        if (!isWin) {
            renwu()->f_step = LIUNIAN_STEP(Errand);
            return;
        }
        if (fight.start == sparFight) {
            renwu()->f_step = LIUNIAN_STEP(Done);
            return;
        }
        const Row<M_Npc> ruffian = target();
        ruffian->f_isescape = true;
        advance(LIUNIAN_STEP(Helped), "你成功教训了" + fullName(ruffian) + "，去" +
                                          inJournal(placeAndDistrict(M_Area::GetEntity(giver()->f_area))) + "向" +
                                          inJournal(fullName(giver())) + "报告。");
    }

    const Keys& keys() const override
    {
        static const Keys table{
            {"跑环奖励", &QPH_PaoHuan::claim},
            {"跑环交物品", &QPH_PaoHuan::chooseGoods},
            {"跑环交物品确认", &QPH_PaoHuan::handInGoods, SentBy::Game},
            {"跑环交钱", &QPH_PaoHuan::payForGoods},
            {"帮忙采集", &QPH_PaoHuan::helpGather},
            {"帮忙生产", &QPH_PaoHuan::helpMake},
            {"打探身手", &QPH_PaoHuan::goScouting},
        };
        return table;
    }

    bool isOnErrand(int kind) const { return errandKind() == kind && step() == Errand; }

    void helpGather(QuestDialogueInfo& info)
    {
        if (isOnErrand(Gathering))
            lendAHand(info, 0.6f);
    }

    void helpMake(QuestDialogueInfo& info)
    {
        if (isOnErrand(Production))
            lendAHand(info, 1.0f);
    }

    void goScouting()
    {
        if (isOnErrand(Scouting))
            scout();
    }

    void chooseGoods()
    {
        if (isOnErrand(Goods))
            openItemChoice(ItemChoice::forQuest(goodsOffered(*renwu()), renwu()->f_strparam1, "跑环交物品确认"));
    }

    void handInGoods(const QuestMsg& msg)
    {
        const Row<M_XingNang> stack = M_XingNang::GetEntity(msg.stringParam);
        if (!isOnErrand(Goods) || !stack)
            return;
        takeFromStack(stack, renwu()->f_intparam3);
        renwu()->f_step = LIUNIAN_STEP(Done);
        QuestDialogueInfo next;
        goOn(next, LIUNIAN_STEP(Done));
        tell(LIUNIAN_STEP(Done), target(), next.variables);
    }

    void payForGoods(QuestDialogueInfo& info)
    {
        if (!isOnErrand(Goods))
            return;
        hero()->f_gold = std::max(0, hero()->f_gold - goodsPrice(*renwu()));
        renwu()->f_step = LIUNIAN_STEP(Done);
        goOn(info, LIUNIAN_STEP(Done));
    }

    void lendAHand(QuestDialogueInfo& info, float experience)
    {
        --hero()->f_xingdongli;
        GameResult::Begin();
        EXP::GetEXP(hero(), experience);
        practiseLifeSkill(renwu()->f_strparam1, PointShown::no);
        renwu()->f_step = LIUNIAN_STEP(Helped);
        goOn(info, LIUNIAN_STEP(Helped));
    }

    void scout()
    {
        const Row<M_Npc> fighter = M_Npc::GetEntity(renwu()->f_strparam1);
        advance(LIUNIAN_STEP(Done), "你成功打探出" + fullName(fighter) + "的身手了，去" +
                                        inJournal(placeAndDistrict(M_Area::GetEntity(target()->f_area))) + "向" +
                                        inJournal(fullName(target())) + "报告。");
        GameResult::Begin();
        EXP::GetEXP(fighter);
        --hero()->f_xingdongli;
    }

    void claim(QuestDialogueInfo& info)
    {
        const Row<M_RenWu> row = renwu();
        const int ring = row->f_intparam2;
        GameResult::Begin();
        hero()->f_gold += row->f_rewardvalue;
        GameResult::Append("获得了" + moneyText(row->f_rewardvalue), ResultType::GOOD);
        giveRingPrize(ring);
        // Whoever was made for the errand, the ruffian and both his friends, goes with it.
        for (const QString& key : std::as_const(row->f_made))
            Delete(M_Npc::GetEntity(key), /*isDeleteWugong=*/true);
        row->f_made.clear();
        if (ring >= lastRing) {
            info.variables["nexthuan"] = "这已经是最后一个任务了。";
            end();
            return;
        }
        randomNextHuan(row, info);
    }
};

const QuestKind<QPH_PaoHuan> kind(QuestType::跑环);

} // namespace
} // namespace liunian
