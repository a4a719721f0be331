// A madwoman frightens a crowd. The constable thanks whoever subdues her; a defeat at her hands always leaves a wound.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The constable is not made by this affair: madeCast() leaves him out, and settleFight() looks him
// up under this key.
const QString constableKey = QStringLiteral("六扇门捕快1");

// stage() stores the madwoman's key in f_missiontarget, and the fight and its settling reach her
// through character().
class A_FengZi : public FightAffair {
public:
    A_FengZi()
        : FightAffair({.conversation = "A_FengZi",
                       .fights = {{"疯子制服", "疯子制服战斗"}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    bool cast() override
    {
        // A single fighter is needed, so one template is enough, but it must be a woman's, within
        // 0.8 to 1.25 of the hero's strength.
        m_models =
            templatesIn(relativeToHero(0.8f, 1.25f), [](const M_NpcGongLi& row) { return row.f_sex == Sex::女; });
        m_areas = crowdAreas();
        return !m_models.empty() && !m_areas.empty();
    }

    // The head of a sect gets half the weight, 9 against 18.
    int weight() const override { return hero()->f_diwei == DiWei::掌门 ? 9 : 18; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        // Surname and given name together read 疯婆子, which the rumour below spells out by itself;
        // change both together.
        const Row<M_Npc> madwoman = castFighter(
            pick(m_models), {.surname = "疯", .givenName = "婆子", .type = JueSeType::任务NPC红, .area = area});
        createRow("疯子", "有" + inRumour("疯婆子") + "正在" + placeInRumour(area) + "一带闹事，引起恐慌。")
            ->f_missiontarget = madwoman->f_name;
    }

    QStringList madeCast() const override { return {shiJian()->f_missiontarget}; }

    void startFight(const Fight& fight) override { GameBattle::Event_1v1(character(), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        if (isWin) {
            announceFight(outcome, character(), true);
            const int purse = purseForPower(hero()->f_gongli);
            hero()->f_gold += purse;
            outcome.gain("获得了" + moneyText(purse));
            gainFame(outcome, 8);
        } else {
            outcome.losing();
            announceFight(outcome, character(), false);
            injureIfAble(outcome);
        }
        // The constable is returned whether the hero won or lost.
        return npc(constableKey);
    }

    // Whether or not anything was left to hurt.
    std::optional<Outcome::Undo> undoAfter(const Fight&, bool isWin) const override
    {
        // nullopt and a bare Undo have no common type for the conditional operator, so the last
        // operand is wrapped in an optional.
        return isWin ? std::nullopt : std::optional(Outcome::Undo::AfterRisk);
    }

    Rows<M_NpcGongLi> m_models;
    Rows<M_Area> m_areas;
};

const AffairKind<A_FengZi> kind(AffairType::疯子);

} // namespace
} // namespace liunian
