// The escort: the hero leaves a deposit, takes a cart from 扬州 to a consignee somewhere in the world, deals with the
// bandits who stop it on the road, by the sword or by paying them off, and comes back for his pay and the deposit.

#include "dialogue/GameDialogue.h"
#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/commissions/commission.h"
#include "quests/commissions/escort_ride.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <climits>

namespace liunian {
namespace {

enum Step { Talk = Commission::talk, Terms, Road, Delivery, Robbed, Report };

constexpr float depositShare = 0.15f;
constexpr float smallBribe = 0.17f;
constexpr float largeBribe = 0.85f;

const Agency escortAgency{QuestType::运镖,      MenPai::长风镖局,      "YunBiao",   "运镖任务", AffairType::镖局奖励,
                          MuBiaoType::长风镖局, &M_JiGou::f_biaojuexp, DiDian::扬州};

QuestPlot escortPlot()
{
    return {
        .conversation = escortAgency.conversation,
        .stages = {{Talk, "talk"},
                   {Terms, "terms"},
                   {.step = Road, .name = "road", .offers = "运镖战斗"},
                   {Delivery, "delivery"},
                   {Robbed, "robbed"},
                   {Report, "report"}},
        .fights = {{.start = "运镖战斗",
                    .returnKey = "运镖战斗2",
                    .sides = Sides::CompanionsVsMany,
                    .after = Robbed,
                    .costsEffort = false}},
    };
}

// Consignees live where the cart can go: not in 扬州, from which it sets out, and not in a closed or hosted district.
Row<M_Npc> drawRecipient()
{
    const Rows<M_Area> open = freeAreas();
    const auto isReachable = [&](const M_Npc& npc) {
        const auto district = std::ranges::find(open, npc.f_area, [](const Row<M_Area>& area) { return area->f_name; });
        return !npc.f_isescape && district != open.end() && (*district)->f_didian != DiDian::扬州;
    };
    return pick(ordinaryCharacters({0, INT_MAX}, isReachable));
}

class QW_YunBiao : public Commission {
public:
    QW_YunBiao() : Commission(escortAgency, escortPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_RenWu> row = createCommission(request);
        const Row<M_Npc> bandit = makeOpponent(commission_tables::banditPower(request.intParam));
        bandit->f_xing = "山";
        bandit->f_ming = "贼";
        // Whoever's strength the bandit was given, he looks the part.
        bandit->f_touxiang = "NV_山贼";
        row->f_strparam1 = bandit->f_name;
        const Row<M_Npc> recipient = drawRecipient();
        if (!recipient) {
            close(info);
            return;
        }
        row->f_missiontarget = recipient->f_name;
        // The deposit is a share of the pay before the year's rumour, and never more than the hero has: a hero in
        // debt leaves none, rather than being paid to take the cart.
        row->f_intparam1 = std::clamp(hero()->f_gold, 0,
                                      roundToInt(depositShare * float(commission_tables::basePay(request.intParam))));
        row->f_detail = "将货物从" + inJournal(ToShowString(MenPai::长风镖局)) + "送至位于" +
                        inJournal(placeAndDistrict(M_Area::GetEntity(recipient->f_area))) + "的" +
                        inJournal(fullName(recipient)) + "的手上。（在" +
                        inJournal(ToShowString(MenPai::长风镖局) + fullName(giver())) + "处开始任务）";
        DB::Save();

        info.variables = withMissionStep(LIUNIAN_STEP(Terms), {{"weituo_target", destination()},
                                                               {"weituo_yajin", moneyText(row->f_intparam1)},
                                                               {"enoughgold", true},
                                                               {"mission_jueseid", int(Role::Giver)}});
    }

private:
    Row<M_Npc> bandit() const { return M_Npc::GetEntity(renwu()->f_strparam1); }

    QString destination() const
    {
        const Row<M_Npc> recipient = target();
        return recipient ? placeAndDistrict(M_Area::GetEntity(recipient->f_area)) + "的" + fullName(recipient)
                         : QString();
    }

    std::optional<Role> roleOf(const M_Npc& npc) const override
    {
        if (npc.f_name == renwu()->f_faqijuese)
            return Role::Giver;
        if (npc.f_name == renwu()->f_strparam1)
            return Role::Opponent;
        if (npc.f_name == renwu()->f_missiontarget && step() == Delivery)
            return Role::Recipient;
        return std::nullopt;
    }

    void describeRole(Role role, QuestDialogueInfo& info) const override
    {
        if (role == Role::Giver) {
            info.variables["weituo_target"] = destination();
            info.variables["weituo_yajin"] = moneyText(renwu()->f_intparam1);
            // The deposit was within the purse when the cart was taken on, but the purse may have been spent since.
            info.variables["enoughgold"] = hero()->f_gold >= renwu()->f_intparam1;
        } else if (role == Role::Opponent && step() == Road) {
            info.variables["weituo_shoumai_cost1"] = moneyText(roundToInt(smallBribe * float(pay())));
            info.variables["weituo_shoumai_cost2"] = moneyText(roundToInt(largeBribe * float(pay())));
        }
    }

    int pay() const { return renwu()->f_rewardvalue; }

    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {bandit(), bandit(), bandit()}; }

    void settle(const QuestFight&, bool, const Row<M_Npc>&, QVariantMap&) override {}

    // The cart rides on after a won fight without a word; only a lost one is talked over.
    void returned(const QuestFight&, const QuestMsg& outcome, QuestDialogueInfo&) override
    {
        afterAmbush(outcome.boolParam);
        DB::Save();
        HeroChanged();
    }

    const Keys& keys() const override
    {
        static const Keys table{
            {"放弃运镖", &QW_YunBiao::finish},      {"运镖押金", &QW_YunBiao::payDeposit},
            {"开始运镖", &QW_YunBiao::setOut},      {"运镖遇劫", &QW_YunBiao::meetTheBandits, SentBy::Game},
            {"运镖小贿", &QW_YunBiao::bribeLittle}, {"运镖大贿", &QW_YunBiao::bribeMuch},
            {"继续运镖", &QW_YunBiao::rideOn},      {"运镖成功", &QW_YunBiao::deliver},
            {"运镖失败", &QW_YunBiao::finish},      {"运镖奖励", &QW_YunBiao::payOut},
        };
        return table;
    }

    void meetTheBandits() const { GameDialogue::QuestNPCStart(bandit()); }
    void rideOn() const { rideOnFromAmbush(); }
    void bribeLittle(QuestDialogueInfo& info) { bribe(smallBribe, info); }
    void bribeMuch(QuestDialogueInfo& info) { bribe(largeBribe, info); }

    void finish(QuestDialogueInfo& info)
    {
        stopEscort();
        close(info);
    }

    void payDeposit() const
    {
        const int deposit = renwu()->f_intparam1;
        hero()->f_gold -= deposit;
        GameResult::Begin();
        GameResult::Append("缴纳 " + moneyText(deposit) + " 押金", ResultType::NORMAL);
    }

    // Setting out again, when the ride was broken off at the ambush or by leaving the game, costs nothing more.
    void setOut() const
    {
        const Row<M_Npc> recipient = target();
        if (!recipient || (step() != Terms && step() != Road))
            return;
        if (step() == Terms) {
            --hero()->f_xingdongli;
            borrow(recipient);
            recipient->f_type = JueSeType::任务NPC橙;
            renwu()->f_step = LIUNIAN_STEP(Road);
        }
        setOutOnEscort(M_Area::GetEntity(recipient->f_area)->f_didian, recipient->f_area, recipient->f_name);
    }

    void bribe(float share, QuestDialogueInfo& info) const
    {
        const int sum = std::min(roundToInt(share * float(pay())), std::max(hero()->f_gold, 0));
        hero()->f_gold -= sum;
        GameResult::Begin();
        GameResult::Append("失去了 " + moneyText(sum), ResultType::BAD);
        // The large sum paid in full always buys the way, whatever a fraction of a coin says.
        const float full = largeBribe * float(pay());
        const bool isBought = sum > 0 && (sum >= roundToInt(full) || randomFloat(0, 1) < float(sum) / full);
        if (isBought)
            renwu()->f_step = LIUNIAN_STEP(Delivery);
        info.variables["weituo_shoumai_issuccessed"] = isBought;
        setMissionStep(info.variables, ConversationStep::kept(step()));
    }

    void afterAmbush(bool isWin)
    {
        if (const Row<M_Npc> foe = bandit())
            foe->f_isescape = true;
        if (isWin) {
            renwu()->f_step = LIUNIAN_STEP(Delivery);
            rideOnFromAmbush();
            return;
        }
        renwu()->f_step = LIUNIAN_STEP(Robbed);
        stopEscort();
        tell(LIUNIAN_STEP(Robbed), bandit(), {{"mission_jueseid", int(Role::Opponent)}, {"iswin", false}});
    }

    void deliver(QuestDialogueInfo& info) const
    {
        if (step() != Delivery)
            return;
        target()->f_type = JueSeType::普通;
        advance(LIUNIAN_STEP(Report), "已成功交付货物，返回" + inJournal(ToShowString(MenPai::长风镖局)) + "向" +
                                          inJournal(fullName(giver())) + "汇报任务，领取奖励。");
        setMissionStep(info.variables, LIUNIAN_STEP(Report));
    }

    void payOut(QuestDialogueInfo& info)
    {
        if (step() != Report)
            return;
        const int deposit = renwu()->f_intparam1;
        GameResult::Begin();
        hero()->f_gold += deposit;
        GameResult::Append("返还了押金 " + moneyText(deposit), ResultType::GOOD);
        givePrize();
        hero()->f_gold += pay();
        GameResult::Append("获得了 " + moneyText(pay()), ResultType::GOOD);
        countCompleted();
        close(info);
    }
};

const QuestKind<QW_YunBiao> kind(QuestType::运镖);

} // namespace
} // namespace liunian
