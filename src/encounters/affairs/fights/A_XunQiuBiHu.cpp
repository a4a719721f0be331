// Someone hunted by an avenger begs for protection, and fights at the hero's side.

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

// Fixed keys send castFighter through createUnder, which removes a previous holder of the key
// before making the new fighter.
const QString pursuedKey = QStringLiteral("AXQBHNPC1");
const QString avengerKey = QStringLiteral("AXQBHNPC2");

// The affair keeps two keys in its row: the pursued in f_missiontarget and the avenger in
// f_strparam1. Talk, fight and clearing up all find the pair through them.
class A_XunQiuBiHu : public FightAffair {
public:
    A_XunQiuBiHu()
        : FightAffair({.conversation = "A_XunQiuBiHu",
                       .fights = {{"寻求庇护战斗开始", "寻求庇护战斗"}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    bool cast() override
    {
        // The two windows do not overlap: the one who begs is drawn from 0.5 to 0.9 relative to
        // the hero and the avenger from 1.1 to 1.5, so the ally is the weaker of the two. Widening
        // either past 1.0 could turn that round.
        m_pursued = templatesIn(relativeToHero(0.5f, 0.9f));
        m_avengers = templatesIn(relativeToHero(1.1f, 1.5f));
        m_areas = freeAreas();
        return m_pursued.size() >= 2 && m_avengers.size() >= 2 && !m_areas.empty() && drawJade();
    }

    int weight() const override { return 22; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> pursued = castFighter(pick(m_pursued), {.key = pursuedKey, .area = area});
        // The avenger gets no area and so stands in no district; the pursued alone is placed on
        // the map.
        const Row<M_Npc> avenger = castFighter(pick(m_avengers), {.key = avengerKey});
        const Row<M_ShiJian> row =
            createRow("寻求庇护", placeInRumour(area) + "的" + namedInRumour(pursued) + "正在被仇家寻仇，寻求保护。");
        row->f_missiontarget = pursued->f_name;
        row->f_strparam1 = avenger->f_name;
    }

    Row<M_Npc> avenger() const { return npc(shiJian()->f_strparam1); }

    QStringList speakers() const override { return madeCast(); }
    QStringList madeCast() const override { return {shiJian()->f_missiontarget, shiJian()->f_strparam1}; }
    // returnFrom() starts from these variables too, so the closing lines can name the opponent as
    // the opening did.
    QVariantMap openingVariables() const override
    {
        return {{"chenghu", GetChengHu(hero()->f_sex)}, {"duishou", fullName(avenger())}};
    }

    // The one who asks for shelter fights beside the hero.
    std::optional<OfferedFight> offeredFight() const override
    {
        return OfferedFight{.foes = {avenger()}, .allies = {character()}, .scalesFoes = false};
    }
    void startFight(const Fight& fight) override { GameBattle::Event_2v1(character(), avenger(), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        // Offering shelter earns chivalry even when the fight is lost. It is raised before
        // losing() takes the snapshot, so undoing the defeat leaves the gain in place.
        raiseChivalry(outcome, 4, 0.13f);
        if (isWin) {
            announceFight(outcome, avenger(), true);
            gainFame(outcome, 10);
            giveJade();
        } else {
            // Must precede the injury and the loss of fame, since the snapshot has to hold the
            // hero as he was before them. undoAfter() is not overridden, so a defeat falls under
            // the base rule, AfterLoss.
            outcome.losing();
            announceFight(outcome, avenger(), false);
            outcome.mayInjure();
            outcome.loseFame(8, 0.0f);
        }
        // The avenger is shown after a win and after a defeat alike, though the pursued is the
        // affair's target.
        return avenger();
    }

    Rows<M_NpcGongLi> m_pursued;
    Rows<M_NpcGongLi> m_avengers;
    Rows<M_Area> m_areas;
};

const AffairKind<A_XunQiuBiHu> kind(AffairType::寻求庇护);

} // namespace
} // namespace liunian
