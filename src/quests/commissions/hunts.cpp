// The arrest and the assassination: a made character hides in a district; the hero finds him, fights him with up to two
// companions or takes what he offers to be let go, and after a won fight reports for the pay. The two differ only in
// the table below.

#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/commissions/commission.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The order is fixed: createCommission stores 1 as the first step, which must be Hunting, and Talk
// must equal the step that close returns to.
enum Step { Talk = Commission::talk, Hunting, Won, Lost, Report };

// The quest objects keep references to a Hunt and to the Agency inside it, so a Hunt must outlive
// them; the two tables below are constants at namespace scope for that reason.
struct Hunt {
    Agency agency;
    const char* hiding; // How the quest log begins: where the target is sent for.
    const char* caught; // What the quest log says once he is.
    int chivalry;       // At the pay.
    // The names by which the conversation calls back. The fight key starts the battle and the back
    // key marks the return from it; the other five are mapped to methods in HuntCommission's
    // constructor.
    struct {
        const char* giveUp;
        const char* fight;
        const char* back;
        const char* success;
        const char* bribe;
        const char* failure;
        const char* report;
    } keys;
};

const Hunt arrest{
    {QuestType::抓捕, MenPai::六扇门, "LiuShanMen", "抓捕任务", AffairType::六扇门奖励, MuBiaoType::六扇门,
     &M_JiGou::f_liushanmenexp, DiDian::京师},
    "前往抓捕藏匿于",
    "已成功抓捕目标，返回",
    +10,
    {"放弃抓捕", "抓捕开始", "抓捕战斗", "抓捕成功", "抓捕受贿", "抓捕失败", "抓捕奖励"},
};

const Hunt assassination{
    {QuestType::行刺, MenPai::追魂阁, "ShaShou", "行刺任务", AffairType::追魂阁奖励, MuBiaoType::追魂阁,
     &M_JiGou::f_zhuihungeexp, DiDian::成都},
    "前往行刺位于",
    "已成功行刺目标，返回",
    -10,
    {"放弃行刺", "行刺开始", "行刺战斗", "行刺成功", "行刺受贿", "行刺失败", "行刺奖励"},
};

// Builds the plot from the table's keys. Only the hunting stage offers a fight, so once the step
// has moved on, Check has none to propose to the target.
QuestPlot huntPlot(const Hunt& hunt)
{
    return {
        .conversation = hunt.agency.conversation,
        .stages = {{Talk, "talk"},
                   {.step = Hunting, .name = "hunting", .offers = hunt.keys.fight},
                   {Won, "won"},
                   {Lost, "lost"},
                   {Report, "report"}},
        .fights =
            {{.start = hunt.keys.fight, .returnKey = hunt.keys.back, .sides = Sides::WithCompanions, .after = Won}},
    };
}

class HuntCommission : public Commission {
public:
    // The base class is initialised before m_hunt, so its arguments come from the parameter and
    // not from the member. Giving up and losing both lead straight to close, without pay or
    // penalty.
    explicit HuntCommission(const Hunt& hunt)
        : Commission(hunt.agency, huntPlot(hunt)), m_hunt(hunt), m_keys{{hunt.keys.giveUp, &HuntCommission::close},
                                                                        {hunt.keys.success, &HuntCommission::succeed},
                                                                        {hunt.keys.bribe, &HuntCommission::takeBribe},
                                                                        {hunt.keys.failure, &HuntCommission::close},
                                                                        {hunt.keys.report, &HuntCommission::payOut}}
    {
    }

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_RenWu> row = createCommission(request);
        // A hideout must be unlocked, have no default character and lie outside 牛家村 and the
        // agency's shunned place, which is 京师 for the arrest and 成都 for the assassination.
        const Rows<M_Area> hideouts = M_Area::FindEntities([&](const M_Area& area) {
            return !area.f_islock && area.f_defaultnpc.isEmpty() && area.f_didian != DiDian::牛家村 &&
                   area.f_didian != agency().shunned;
        });
        const Row<M_Shop> offer = pick(scarceArtsGoods(commission_tables::bribeGrade(request.intParam)));
        // Both draws are checked before the quarry is made, so a commission that cannot be set up
        // closes again without leaving a character in the world.
        if (hideouts.empty() || !offer) {
            close(info);
            return;
        }
        const Row<M_Area> hideout = pick(hideouts);
        const Row<M_Npc> quarry = makeOpponent(commission_tables::targetPower(request.intParam));
        quarry->f_area = hideout->f_name;
        row->f_missiontarget = quarry->f_name;
        // The bribe is chosen now and stored by key, so the target offers the same item every time
        // the hero speaks to him.
        row->f_strparam2 = offer->f_daojuname;
        row->f_detail =
            m_hunt.hiding + inJournal(placeAndDistrict(hideout)) + "的" + inJournal(fullName(quarry)) + "。";
        // Saved only after the row and the quarry are complete, so a loaded game finds the hunt
        // whole.
        DB::Save();

        // whereabouts and bribeText read the row back, so they work only after the target and the
        // bribe have been stored above.
        info.variables = withMissionStep(LIUNIAN_STEP(Hunting), {{"weituo_target", whereabouts()},
                                                                 {"weituo_shoumai_cost1", bribeText()},
                                                                 {"mission_jueseid", int(Role::Giver)}});
    }

private:
    // Answers an empty string when the target no longer exists, so the giver's conversation can
    // still open.
    QString whereabouts() const
    {
        const Row<M_Npc> quarry = target();
        return quarry ? placeAndDistrict(M_Area::GetEntity(quarry->f_area)) + "的" + fullName(quarry) : QString();
    }

    Row<M_GItem> bribeItem() const { return M_GItem::GetEntity(renwu()->f_strparam2); }
    QString bribeText() const { return bribeItem() ? emphasisedName(*bribeItem()) : QString(); }

    std::optional<Role> roleOf(const M_Npc& npc) const override
    {
        if (npc.f_name == renwu()->f_faqijuese)
            return Role::Giver;
        if (npc.f_name == renwu()->f_missiontarget)
            return Role::Opponent;
        return std::nullopt;
    }

    void describeRole(Role role, QuestDialogueInfo& info) const override
    {
        // The giver needs to say where the target hides, the target what he pays. roleOf never
        // answers Recipient here, so the other branch means the opponent.
        if (role == Role::Giver)
            info.variables["weituo_target"] = whereabouts();
        else
            info.variables["weituo_shoumai_cost1"] = bribeText();
    }

    // The fight is against whom the hero spoke to, or the target, if the return brought nobody back.
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>& starter) const override
    {
        return {starter ? starter : target()};
    }

    // Left empty because returned handles the whole outcome, for a win and a loss alike.
    void settle(const QuestFight&, bool, const Row<M_Npc>&, QVariantMap&) override {}

    // The action point goes whether the fight is won or lost; the target speaks at once.
    void returned(const QuestFight&, const QuestMsg& outcome, QuestDialogueInfo&) override
    {
        const bool isWin = outcome.boolParam;
        --hero()->f_xingdongli;
        // Only a won fight leads on towards Report and the pay; from Lost, the failure key closes
        // the commission.
        renwu()->f_step = isWin ? LIUNIAN_STEP(Won) : LIUNIAN_STEP(Lost);
        DB::Save();
        HeroChanged();
        // The action points are read after the deduction, so the conversation gets the number that
        // is left. The iswin variable tells it which way the fight went.
        tell(ConversationStep::kept(step()), target(),
             {{"mission_jueseid", int(Role::Opponent)}, {"iswin", isWin}, {"xingdongli", hero()->f_xingdongli}});
    }

    const Keys& keys() const override { return m_keys; }

    void succeed(QuestDialogueInfo& info) const
    {
        // The key counts only straight after a won fight. Once the step is Report, a repeated call
        // changes nothing.
        if (step() != Won)
            return;
        target()->f_isescape = true;
        advance(LIUNIAN_STEP(Report), m_hunt.caught + inJournal(ToShowString(agency().house)) + "向" +
                                          inJournal(fullName(giver())) + "汇报任务，领取奖励。");
        setMissionStep(info.variables, LIUNIAN_STEP(Report));
    }

    void takeBribe(QuestDialogueInfo& info)
    {
        // The item is looked up through the quest row, so it must be handed over before close ends
        // the quest. A bribe brings neither gold nor chivalry and is not counted as completed. If
        // the item cannot be found, the commission just closes.
        if (const Row<M_GItem> item = bribeItem()) {
            GameResult::Begin();
            AddToXingNang(item, heroKey, 1);
            GameResult::Append("获得了「" + item->f_chnname + "」", ResultType::GOOD);
        }
        close(info);
    }

    void payOut(QuestDialogueInfo& info)
    {
        // Pay is given only at the report step, so the key cannot bring a reward before the target
        // is dealt with.
        if (step() != Report)
            return;
        GameResult::Begin();
        hero()->f_gold += renwu()->f_rewardvalue;
        GameResult::Append("获得了 " + moneyText(renwu()->f_rewardvalue), ResultType::GOOD);
        givePrize();
        // Chivalry stays within -100 and 100: at 95, the arrest's +10 ends at 100; at -95, the
        // assassination's -10 ends at -100.
        hero()->f_xiayi = std::clamp(hero()->f_xiayi + m_hunt.chivalry, -100, 100);
        // Only a gain needs its sign added, as a negative number prints its own minus: "+10" for
        // the arrest, "-10" for the assassination.
        GameResult::Append(QString("侠义值 %1%2").arg(m_hunt.chivalry > 0 ? "+" : "").arg(m_hunt.chivalry),
                           m_hunt.chivalry > 0 ? ResultType::GOOD : ResultType::BAD);
        countCompleted();
        // Closing comes last because the pay, and the difficulty that sets the prize's grade, are
        // read from the quest row.
        close(info);
    }

    const Hunt& m_hunt;
    Keys m_keys;
};

// QuestKind is given a type, not a table, so each quest type needs a class of its own that can be
// built without arguments and names its Hunt.
struct QW_ZhuaBu : HuntCommission {
    QW_ZhuaBu() : HuntCommission(arrest) {}
};

struct QW_XingCi : HuntCommission {
    QW_XingCi() : HuntCommission(assassination) {}
};

const QuestKind<QW_ZhuaBu> arrestKind(QuestType::抓捕);
const QuestKind<QW_XingCi> assassinationKind(QuestType::行刺);

} // namespace
} // namespace liunian
