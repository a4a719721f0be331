// A fighter with a name sets up a ring by the road. Whoever beats the master wins the name; the master leaves the
// district after the bout, either way.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "economy/titles.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

class A_LeiTai : public FightAffair {
public:
    A_LeiTai()
        : FightAffair({.conversation = "Affair_LeiTai",
                       .fights = {{"挑战", "挑战战斗"}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    // Titles of the lower grade for a newcomer, of the middle grade from 江湖大侠 on.
    static ChengHaoRare titleGrade() { return hero()->f_dengji <= Dengji{1} ? ChengHaoRare::初级 : ChengHaoRare::中级; }

    bool cast() override
    {
        m_masters = templatesIn(relativeToHero(0.9f, 1.35f));
        m_areas = crowdAreas();
        m_titles = drawableTitles(titleGrade());
        return m_masters.size() >= 3 && !m_areas.empty() && !m_titles.empty();
    }

    int weight() const override { return 25; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> master = castFighter(pick(m_masters), {.area = area});
        const Row<M_ChengHao> title = pick(m_titles);
        const Row<M_ShiJian> row = createRow("擂台", inRumour("“" + title->f_name + "”" + fullName(master)) + "在" +
                                                         placeInRumour(area) + "摆下了擂台。");
        row->f_missiontarget = master->f_name;
        row->f_strparam1 = title->f_name;
    }

    QStringList madeCast() const override { return {shiJian()->f_missiontarget}; }
    QVariantMap openingVariables() const override
    {
        return {{"chenghao", shiJian()->f_strparam1}, {"duishou", fullName(character())}};
    }

    void startFight(const Fight& fight) override { GameBattle::Event_1v1(character(), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        // The ring is struck, whoever won.
        character()->f_isescape = true;
        announceFight(outcome, character(), isWin);
        if (isWin)
            outcome.gain(grantTitle(M_ChengHao::GetEntity(shiJian()->f_strparam1), Regrant::addsNothing));
        else
            outcome.loseFame(12, 0.0f);
        return character();
    }

    Rows<M_NpcGongLi> m_masters;
    Rows<M_Area> m_areas;
    Rows<M_ChengHao> m_titles;
};

const AffairKind<A_LeiTai> kind(AffairType::擂台);

} // namespace
} // namespace liunian
