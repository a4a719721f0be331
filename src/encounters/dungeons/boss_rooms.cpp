#include "encounters/dungeons/boss_rooms.h"

#include "engine/log.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/power_windows.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

QString randomManName()
{
    const Row<M_Xing> xing = pick(M_Xing::FindEntities([](const M_Xing& row) { return !row.f_name.isEmpty(); }));
    const Row<M_Ming> ming = pick(M_Ming::FindEntities([](const M_Ming& row) { return row.f_sex == Sex::男; }));
    return (xing ? xing->f_name : QString("无名")) + (ming ? ming->f_name : QString());
}

Row<M_Npc> recruit(PowerWindow window, const TemplateFilter& filter = {}, const QString& key = {})
{
    const Row<M_Npc> foe = createNPC(drawTemplate(window, filter), key);
    if (!foe)
        return foe;
    foe->f_type = JueSeType::任务NPC橙;
    foe->f_area = "";
    return foe;
}

} // namespace

void BossRoom::BeforeInit(RoomParam& roomParam)
{
    roomParam.strParams["duishou2"] = randomManName();
}

Rows<M_Npc> BossRoom::sevenFoes(const QString& leaderKey)
{
    const int g = gongli();
    if (!leaderKey.isEmpty())
        Delete(M_Npc::GetEntity(leaderKey), true);
    const TemplateFilter men = [](const M_NpcGongLi& row) { return row.f_sex == Sex::男; };
    Rows<M_Npc> foes;
    const Row<M_Npc> leader =
        recruit(PowerWindow::around(g, 1.3f, 1.8f), leaderKey.isEmpty() ? TemplateFilter{} : men, leaderKey);
    if (leader) {
        leader->f_xing = detail()->f_strparams.value("duishou2");
        leader->f_ming = "";
        foes.push_back(leader);
    }
    for (int i = 0; i < 2; ++i) {
        if (const Row<M_Npc> guard = recruit(PowerWindow::around(g, 1.1f, 1.6f))) {
            RandomName(guard);
            foes.push_back(guard);
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (const Row<M_Npc> fighter = recruit(PowerWindow::around(g, 1.0f, 1.5f))) {
            RandomName(fighter);
            foes.push_back(fighter);
        }
    }
    return foes;
}

void BossRoom::hoard(const M_FuBenDataBase& node)
{
    const int tier = powerTier(gongli());
    const int most = tier + 3;
    Rows<M_XingNang> prizes = CreateReward(most - 2, most);
    const Rows<M_GItem> jades =
        M_GItem::FindEntities([](const M_GItem& item) { return item.f_type == ItemType::玉石; });
    if (jades.empty())
        logError("No jade for a camp's hoard");
    for (int count = jades.empty() ? 0 : randomInt(1, 3); count > 0; --count)
        prizes.push_back(CreateXingNang(pick(jades), dungeonOwner, 1));
    LittleGames::openRewardTiles(most + 3, prizes, {}, recordOf(node));
}

} // namespace liunian
