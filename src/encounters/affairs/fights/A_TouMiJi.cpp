// A thief covets a sect's manual and waits outside its gate. The hero may help steal it by stealth, at the cost of an
// action point and a chance of being caught, or help overpower the guard. Either way is shameful.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/power_windows.h"
#include "tables/schema/affairs.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <algorithm>
#include <iterator>

namespace liunian {
namespace {

// The steps are named here because they are used twice: the constructor ties each number to its
// label, and agree() and settleFight() set steps by hand.
constexpr int Stolen = 1;
constexpr int Caught = 2;
constexpr int Waiting = 3;
constexpr int Seized = 4;
constexpr int Escaped = 5;
constexpr int Failure = 6;

// A manual that can be stolen, with those who would steal and guard it.
struct Manual {
    Row<M_JiaoXue> lesson;
    Row<M_Area> gate; // Where the thief waits: the first district of the teacher's place.
    Rows<M_NpcGongLi> thieves;
    Rows<M_NpcGongLi> guards;
};

// The templates of a thief's power and of a guard's, looked up once for all the manuals.
struct Strengths {
    // Looked up when the object is built. cast() builds a new one on each run, so the windows
    // follow the hero's present power.
    Rows<M_NpcGongLi> ofThieves = templatesIn(relativeToHero(0.8f, 1.1f));
    Rows<M_NpcGongLi> ofGuards = templatesIn(relativeToHero(1.25f, 1.65f));
};

// Narrows a pool that is already at hand, so a lesson costs a pass over the pool and no new
// lookup. Each row is dereferenced for the filter, so the pool must hold no empty ones.
Rows<M_NpcGongLi> templatesWhere(const Rows<M_NpcGongLi>& templates, const TemplateFilter& filter)
{
    Rows<M_NpcGongLi> chosen;
    std::ranges::copy_if(templates, std::back_inserter(chosen),
                         [&](const Row<M_NpcGongLi>& row) { return filter(*row); });
    return chosen;
}

// Turns a lesson into a Manual, or into nothing if any part is missing. stage() relies on this and
// uses teacher, gate and both pools without testing them.
std::optional<Manual> stealable(const Row<M_JiaoXue>& lesson, const Strengths& strengths)
{
    using enum MenPai;
    const Row<M_Npc> teacher = M_Npc::GetEntity(lesson->f_juesename);
    // takeManual() sets f_islearn, which takes that lesson out of later draws.
    if (lesson->f_islearn || !teacher || !M_GItem::GetEntity(lesson->f_mijiname))
        return std::nullopt;
    const MenPai sect = teacher->f_menpai;
    if (sect == 江湖 || sect == 追魂阁 || sect == 长风镖局 || sect == 六扇门 || sect == hero()->f_menpai)
        return std::nullopt;
    // If the teacher's district is not found, gate stays empty as well and the test below turns
    // the lesson down.
    const Row<M_Area> home = M_Area::GetEntity(teacher->f_area);
    const Row<M_Area> gate = home ? M_Area::FindEntity([&](const M_Area& area) {
        return area.f_didian == home->f_didian && area.f_isdefault;
    })
                                  : Row<M_Area>();
    // The thief comes from outside the teacher's sect, the guard from within it.
    Manual manual{lesson, gate,
                  templatesWhere(strengths.ofThieves, [&](const M_NpcGongLi& row) { return row.f_menpai != sect; }),
                  templatesWhere(strengths.ofGuards, [&](const M_NpcGongLi& row) { return row.f_menpai == sect; })};
    if (!gate || manual.thieves.empty() || manual.guards.empty())
        return std::nullopt;
    return manual;
}

// Two ways lead to the manual. Stealth is the key 偷秘笈赞成, which agree() decides with a roll and no
// battle; force is the fight, which goes through startFight() and settleFight(). Both use
// takeManual() and lowerChivalryBy().
class A_TouMiJi : public FightAffair {
public:
    // The fight names Seized and Failure as its steps; settleFight() changes a win without the
    // manual to Escaped. The action point of the stealthy way is taken in agree().
    A_TouMiJi()
        : FightAffair({.conversation = "A_TouMiJi",
                       .fights = {{"偷秘笈制服", "偷秘笈制服战斗", Seized, Failure}},
                       .steps = {{"stolen", Stolen},
                                 {"caught", Caught},
                                 {"waiting", Waiting},
                                 {"seized", Seized},
                                 {"escaped", Escaped},
                                 {"failure", Failure}},
                       .costsActionPoint = false})
    {
    }

private:
    bool cast() override
    {
        // Without this a second run would add to the manuals of the first.
        m_manuals.clear();
        const Strengths strengths;
        for (const Row<M_JiaoXue>& lesson : M_JiaoXue::FindEntities()) {
            if (auto manual = stealable(lesson, strengths))
                m_manuals.push_back(*manual);
        }
        return m_manuals.size() >= 3;
    }

    int weight() const override { return 14; }

    void stage() override
    {
        const Manual& manual = pick(m_manuals);
        const Row<M_Npc> thief = castFighter(pick(manual.thieves), {.area = manual.gate});
        const Row<M_Npc> guard = castFighter(pick(manual.guards), {.type = JueSeType::任务NPC红});
        const MenPai sect = M_Npc::GetEntity(manual.lesson->f_juesename)->f_menpai;
        const Row<M_ShiJian> row =
            createRow("偷秘笈", namedInRumour(thief) + "觊觎" + inRumour(ToShowString(sect)) + "的武功秘笈，正在" +
                                    placeInRumour(manual.gate) + "外等待下手的机会。");
        // The row keeps the key of the manual's item and not the lesson, so takeManual() has to
        // search for the lesson again.
        row->f_missiontarget = thief->f_name;
        row->f_strparam1 = guard->f_name;
        row->f_strparam2 = manual.lesson->f_mijiname;
    }

    Row<M_Npc> guard() const { return npc(shiJian()->f_strparam1); }
    Row<M_GItem> manualItem() const { return M_GItem::GetEntity(shiJian()->f_strparam2); }

    QStringList madeCast() const override { return {shiJian()->f_missiontarget, shiJian()->f_strparam1}; }
    QVariantMap openingVariables() const override
    {
        const Row<M_Area> gate = M_Area::GetEntity(character()->f_area);
        return {{"menpai", ToShowString(guard()->f_menpai)},
                {"didian", gate ? enumName(gate->f_didian) : QString()},
                {"npcname", guard()->f_name},
                {"miji", manualItem()->f_chnname}};
    }

    // The manual into the hero's bag, and its first lesson marked as learnt.
    void takeManual() const
    {
        const Row<M_GItem> item = manualItem();
        AddToXingNang(item, heroKey, 1);
        const QString key = item->f_name;
        if (const Row<M_JiaoXue> lesson =
                M_JiaoXue::FindEntity([&](const M_JiaoXue& row) { return row.f_mijiname == key; }))
            lesson->f_islearn = true;
        GameResult::Append("获得了" + item->f_chnname, ResultType::GOOD);
    }

    // Takes the chivalry at once and returns the loss, so that agree() can see whether there is
    // anything to report before it opens a result.
    static int lowerChivalryBy(int least, float share)
    {
        const int loss = XiaYi(hero(), false, least, share);
        hero()->f_xiayi -= loss;
        return loss;
    }

    static void postChivalryLoss(int loss)
    {
        if (loss > 0)
            GameResult::Append(QString("侠义值 -%1").arg(loss), ResultType::BAD);
    }

    // Stealing by night. Now and then there is no chance at all, and the thief waits for another night.
    const Keys& keys() const override
    {
        static const Keys table{{"偷秘笈赞成", &A_TouMiJi::agree}};
        return table;
    }

    void agree(QuestDialogueInfo& info)
    {
        // Spent before the roll, so a night of mere waiting costs a point as well.
        hero()->f_xingdongli -= 1;
        // One roll decides: below 30 the manual is stolen, from 30 to 59 the hero is caught, and
        // from 60 on the thief waits. A roll of 45 fails the first test, passes the second and
        // means caught.
        const int roll = randomInt(0, 100);
        if (roll < 30) {
            setStep(info.variables, LIUNIAN_STEP(Stolen));
            // Opened before takeManual(), which already appends to it.
            GameResult::Begin();
            takeManual();
            EXP::GetEXP(hero());
            postChivalryLoss(lowerChivalryBy(20, 0.35f));
            settle();
        } else if (roll < 60) {
            setStep(info.variables, LIUNIAN_STEP(Caught));
            // With a loss of 0 no result is opened and no experience is given.
            if (const int loss = lowerChivalryBy(10, 0.16f); loss > 0) {
                GameResult::Begin();
                postChivalryLoss(loss);
                EXP::GetEXP(hero(), 0.75f);
            }
            settle();
        } else {
            // There is no settle() on this branch, so the affair stays open for another try.
            setStep(info.variables, LIUNIAN_STEP(Waiting));
        }
        refreshHero();
    }

    std::optional<OfferedFight> offeredFight() const override
    {
        return OfferedFight{.foes = {guard()}, .allies = {character()}, .scalesFoes = false};
    }
    void startFight(const Fight& fight) override { GameBattle::Event_2v1(character(), guard(), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap& variables) override
    {
        announceFight(outcome, guard(), isWin);
        // Beating the guard is not enough: a roll of 49 seizes the manual, one of 50 lets it slip,
        // at the smaller loss of chivalry. After a defeat isWin stops the test before a roll is
        // made.
        if (isWin && randomInt(0, 100) < 50) {
            setStep(variables, LIUNIAN_STEP(Seized));
            takeManual();
            postChivalryLoss(lowerChivalryBy(20, 0.35f));
        } else if (isWin) {
            setStep(variables, LIUNIAN_STEP(Escaped));
            postChivalryLoss(lowerChivalryBy(10, 0.16f));
        } else {
            // No step is set by hand on this branch; Failure comes from the constructor.
            postChivalryLoss(lowerChivalryBy(10, 0.16f));
            outcome.losing();
            outcome.mayInjure();
        }
        return character();
    }

    std::vector<Manual> m_manuals;
};

const AffairKind<A_TouMiJi> kind(AffairType::偷秘笈);

} // namespace
} // namespace liunian
