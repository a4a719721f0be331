// A robber falls upon an escort. The hero takes a side: the escort's, for jade and a good name, or the robber's, for
// a share of the goods and a stain that an advert may wash off.

#include "battle/GameBattle.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Both sides stay open until the hero chooses: cast() sees to the prizes of either side, stage()
// stores robber and escort chief in the row, and settleFight() has a branch for each side.
class A_JieBiao1 : public FightAffair {
public:
    // Winning beside the escort leads to step 1 and beside the robber to step 2; a defeat on
    // either side leads to the shared step 3.
    A_JieBiao1()
        : FightAffair({.conversation = "A_JieBiaoOne",
                       .fights = {{"劫镖1帮助A", "劫镖1帮助A战斗", 1, 3}, {"劫镖1帮助B", "劫镖1帮助B战斗", 2, 3}},
                       .steps = {{"escorted", 1}, {"robbed", 2}, {"failure", 3}}})
    {
    }

private:
    bool cast() override
    {
        // Robber and chief come from the same pool, so either may turn out the stronger.
        m_fighters = templatesIn(relativeToHero(0.75f, 1.4f));
        m_areas = ambushAreas();
        // The jade rewards the escort's side and the arts goods the robber's. The side is not
        // known yet, so both must be there.
        return m_fighters.size() >= 2 && !m_areas.empty() && drawJade() &&
               !scarceArtsGoods(prizeGrade(hero()->f_gongli)).empty();
    }

    int weight() const override { return 21; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> robber = castFighter(pick(m_fighters), {.surname = "劫", .givenName = "匪", .area = area});
        const Row<M_Npc> chief = castFighter(pick(m_fighters), {.surname = "镖", .givenName = "头", .area = area});
        const Row<M_ShiJian> row = createRow("劫镖1", "有人正在" + placeInRumour(area) + "一带抢劫过往镖队。");
        // The robber must go into f_missiontarget, which character() reads; chief() reads
        // f_strparam1.
        row->f_missiontarget = robber->f_name;
        row->f_strparam1 = chief->f_name;
    }

    Row<M_Npc> robber() const { return character(); }
    Row<M_Npc> chief() const { return npc(shiJian()->f_strparam1); }

    QStringList speakers() const override { return madeCast(); }
    QStringList madeCast() const override { return {shiJian()->f_missiontarget, shiJian()->f_strparam1}; }
    // Whichever side the hero takes, the other comes as two, and as the difficulty makes foes of them.
    std::optional<OfferedFight> offeredFight() const override
    {
        // One foe row listed twice makes the pair. The ways stand in the order of the fights in
        // the constructor: first beside the chief, then beside the robber.
        return OfferedFight{.ways = {{"帮" + fullName(chief()), {.foes = {robber(), robber()}, .allies = {chief()}}},
                                     {"帮" + fullName(robber()), {.foes = {chief(), chief()}, .allies = {robber()}}}}};
    }
    QVariantMap openingVariables() const override
    {
        return {{"robberkey", robber()->f_name}, {"chiefkey", chief()->f_name}};
    }

    // Must match the first choice in the constructor; with a different text every fight would be
    // taken for the robber's side.
    static bool sidesWithEscort(const Fight& fight) { return fight.choice == "劫镖1帮助A"; }

    void startFight(const Fight& fight) override
    {
        if (sidesWithEscort(fight))
            GameBattle::Event_2vN(chief(), {robber(), robber()}, fight.returnKey);
        else
            GameBattle::Event_2vN(robber(), {chief(), chief()}, fight.returnKey);
    }

    Row<M_Npc> settleFight(const Fight& fight, bool isWin, Outcome& outcome, QVariantMap& variables) override
    {
        if (sidesWithEscort(fight)) {
            // Comes before the result is looked at, so a failed rescue raises chivalry too.
            raiseChivalry(outcome, 6, 0.2f);
            if (!isWin) {
                outcome.losing();
                announceFight(outcome, robber(), false);
                outcome.mayInjure();
                return robber();
            }
            announceFight(outcome, robber(), true);
            variables["chenghu"] = GetChengHu(hero()->f_sex);
            gainFame(outcome, 15);
            giveJade();
            return chief();
        }
        announceFight(outcome, chief(), isWin);
        if (isWin)
            giveArtsGoods(prizeGrade(hero()->f_gongli));
        // The goods stay; the bad name, and whatever a defeat costs, can be taken back.
        outcome.losing();
        if (!isWin) {
            outcome.mayInjure();
            outcome.loseFame(15, 0.0f);
        }
        // Reached won or lost, while fame is lost only in a defeat.
        lowerChivalry(outcome, 6, 0.2f, Kept::yes);
        // As on the escort's side, the ally is returned after a win and the foe after a defeat.
        return isWin ? robber() : chief();
    }

    std::optional<Outcome::Undo> undoAfter(const Fight& fight, bool isWin) const override
    {
        // A win has no undo; a defeat beside the escort has AfterLoss, one beside the robber
        // AfterRisk.
        if (isWin)
            return std::nullopt;
        return sidesWithEscort(fight) ? Outcome::Undo::AfterLoss : Outcome::Undo::AfterRisk;
    }

    Rows<M_NpcGongLi> m_fighters;
    Rows<M_Area> m_areas;
};

const AffairKind<A_JieBiao1> kind(AffairType::劫镖1);

} // namespace
} // namespace liunian
