// A highwayman and his gang plunder a district. Catching them is a deed that the whole road hears of.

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
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

const QString commonerKey = QStringLiteral("ADANPC3");

// cast() gathers pools for a thief, a henchman and a victim; stage() draws one of each and stores
// their keys in the affair's row. The thief goes into f_missiontarget, which character() reads, so
// the fight and its settling find him without the pools.
class A_DaDao : public FightAffair {
public:
    A_DaDao()
        : FightAffair({.conversation = "A_DaDao",
                       .fights = {{"大盗捉拿战斗开始", "大盗捉拿战斗"}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    bool cast() override
    {
        // The thief is drawn at 1.0 to 1.4 of the hero's strength and the henchman, who fights
        // twice over, at 0.75 to 1.1.
        m_thieves = templatesIn(relativeToHero(1.0f, 1.4f));
        m_henchmen = templatesIn(relativeToHero(0.75f, 1.1f));
        m_areas = ambushAreas();
        m_commoners = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_menpai == MenPai::丐帮 && npc.f_sex == Sex::男 && npc.f_rare <= NPC_Rare::出众 &&
                   npc.f_type == JueSeType::普通;
        });
        // drawJade() is only asked whether there is a jade at all; the prize itself comes from
        // giveJade() after a win.
        return m_thieves.size() >= 2 && m_henchmen.size() >= 2 && !m_areas.empty() && !m_commoners.empty() &&
               drawJade();
    }

    int weight() const override { return 23; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> thief = castFighter(pick(m_thieves), {.area = area});
        const Row<M_Npc> henchman = castFighter(pick(m_henchmen), {.surname = "大", .givenName = "盗"});

        // Whom they robbed. He takes no part in the fight.
        const Row<M_Npc> commoner = duplicateUnder(pick(m_commoners), commonerKey);
        commoner->f_area.clear();
        // With this type the copy no longer fits the filter in cast(), so a made commoner is not
        // drawn as the model of another.
        commoner->f_type = JueSeType::任务NPC橙;
        commoner->f_xing = "平";
        commoner->f_ming = "民";

        const Row<M_ShiJian> row =
            createRow("大盗", "绿林大盗" + namedInRumour(thief) + "正在" + placeInRumour(area) + "一带打家劫舍。");
        row->f_missiontarget = thief->f_name;
        row->f_strparam1 = henchman->f_name;
        row->f_strparam2 = commoner->f_name;
    }

    QStringList madeCast() const override
    {
        // The commoner was made for this affair too and is listed although he does not fight. A
        // character added in stage() belongs here as well.
        return {shiJian()->f_missiontarget, shiJian()->f_strparam1, shiJian()->f_strparam2};
    }

    QVariantMap openingVariables() const override { return {{"duishouname", fullName(character())}}; }

    Rows<M_Npc> band() const
    {
        const Row<M_Npc> henchman = npc(shiJian()->f_strparam1);
        // The same henchman row stands here twice, so two made fighters give three foes.
        // offeredFight() and startFight() both use this band, which keeps the fight on offer and
        // the fight begun the same.
        return {character(), henchman, henchman};
    }
    std::optional<OfferedFight> offeredFight() const override
    {
        return OfferedFight{.foes = band(), .companionPlaces = 2};
    }
    void startFight(const Fight& fight) override { GameBattle::Event_3v3(band(), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap& variables) override
    {
        // Raised before the result is looked at: the attempt counts even when it fails. Fame and
        // jade need a win.
        raiseChivalry(outcome, 7, 0.23f);
        if (isWin) {
            announceFight(outcome, character(), true);
            variables["chenghu"] = GetChengHu(hero()->f_sex);
            gainFame(outcome, 17);
            giveJade();
        } else {
            outcome.losing();
            announceFight(outcome, character(), false);
            outcome.mayInjure();
        }
        return character();
    }

    Rows<M_NpcGongLi> m_thieves;
    Rows<M_NpcGongLi> m_henchmen;
    Rows<M_Area> m_areas;
    Rows<M_Npc> m_commoners;
};

const AffairKind<A_DaDao> kind(AffairType::大盗);

} // namespace
} // namespace liunian
