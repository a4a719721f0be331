// Soldiers bully the villagers of a district. Teaching the soldier a lesson is righteous, won or lost.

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

// Fixed keys for the two made characters. stage() still stores them in the row, and the other
// methods read them from there.
const QString villagerKey = QStringLiteral("AQYLMNPC1");
const QString soldierKey = QStringLiteral("AQYLMNPC2");

// Looks up a fixed list of districts. A key without a row is skipped, so the result can be shorter
// than the list or empty, and cast() tests for that.
Rows<M_Area> patrolledAreas()
{
    Rows<M_Area> areas;
    for (const char* key : {"dl_cj", "dl_dxs", "dl_yt", "gs_cj", "gs_hg", "sss_ml", "ly_jqg", "ly_cj", "ly_fld",
                            "ly_lzx", "gbzd_xsl", "hmy_sy", "hs_ml", "mj_wdl", "pfm_sl", "wds_sl", "zns_sd"}) {
        if (const Row<M_Area> area = M_Area::GetEntity(key))
            areas.push_back(area);
    }
    return areas;
}

// The soldier is the foe and sits in f_missiontarget for character(). The villager takes no part
// in the fight and sits in f_strparam1, from where openingVariables() and settleFight() take him.
class A_QiYaLiangMin : public FightAffair {
public:
    A_QiYaLiangMin()
        : FightAffair({.conversation = "A_QiYaLiangMin",
                       .fights = {{"欺压良民出手教训", "欺压良民出手教训战斗"}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    bool cast() override
    {
        m_soldiers =
            templatesIn(relativeToHero(0.9f, 1.35f), [](const M_NpcGongLi& row) { return row.f_sex == Sex::男; });
        // Only men of type 普通 serve as models. The copy made in stage() gets another type and so
        // drops out of this pool.
        m_villagers = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_sex == Sex::男 && npc.f_rare <= NPC_Rare::出众 && npc.f_type == JueSeType::普通;
        });
        m_areas = patrolledAreas();
        return m_soldiers.size() >= 3 && !m_villagers.empty() && !m_areas.empty() && drawJade();
    }

    // The head of a sect gets half the weight, 10 against 20.
    int weight() const override { return hero()->f_diwei == DiWei::掌门 ? 10 : 20; }

    void stage() override
    {
        // Works on a copy under its own key, so the changes below leave the model as he was.
        const Row<M_Npc> villager = duplicateUnder(pick(m_villagers), villagerKey);
        villager->f_xing = "村";
        villager->f_ming = "民";
        // A man of the village, whoever in the world he was copied from, not a monk or a sect's elder.
        villager->f_touxiang = "NV_村民";
        villager->f_type = JueSeType::任务NPC橙;
        // Without this the copy would keep the district of his model.
        villager->f_area.clear();
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> soldier = castFighter(
            pick(m_soldiers),
            {.key = soldierKey, .surname = "官", .givenName = "兵", .type = JueSeType::任务NPC红, .area = area});
        const Row<M_ShiJian> row = createRow("欺压良民", "有官兵在" + placeInRumour(area) + "一带欺压良民。");
        row->f_missiontarget = soldier->f_name;
        row->f_strparam1 = villager->f_name;
    }

    QStringList madeCast() const override { return {shiJian()->f_missiontarget, shiJian()->f_strparam1}; }
    QVariantMap openingVariables() const override
    {
        return {{"chenghu", GetChengHu(hero()->f_sex)}, {"villagerkey", shiJian()->f_strparam1}};
    }

    // The soldier comes with two more of his kind.
    Rows<M_Npc> band() const { return {character(), character(), character()}; }
    std::optional<OfferedFight> offeredFight() const override
    {
        // The same band() as in startFight(), so the foes on offer are the foes that are met.
        return OfferedFight{.foes = band(), .companionPlaces = 2};
    }

    void startFight(const Fight& fight) override { GameBattle::Event_3v3(band(), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        // Stands before the test of isWin: the deed counts even if the hero is beaten, while fame
        // and jade need a win.
        raiseChivalry(outcome, 15, 0.28f);
        if (isWin) {
            announceFight(outcome, character(), true);
            gainFame(outcome, 4);
            giveJade();
        } else {
            outcome.losing();
            announceFight(outcome, character(), false);
            outcome.mayInjure();
        }
        // The villager is returned in both cases, not the soldier.
        return npc(shiJian()->f_strparam1);
    }

    Rows<M_NpcGongLi> m_soldiers;
    Rows<M_Npc> m_villagers;
    Rows<M_Area> m_areas;
};

const AffairKind<A_QiYaLiangMin> kind(AffairType::欺压良民);

} // namespace
} // namespace liunian
