/*
 * Adds to a fighting room a great battle against a leader, two guards and four fighters, and a
 * hoard of prizes. The leader's name is drawn while the room is built and kept in its row, so
 * texts and battle agree on it. The three ranks give both sevenFoes and foreseenFight their
 * numbers and power windows, which keeps the forecast in step with the foes really made.
 */
#include "encounters/dungeons/boss_rooms.h"

#include "engine/log.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/power_windows.h"
#include "life/side_strength.h"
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
    // Rows with an empty surname are passed over. Without a surname "无名" takes its place, and
    // without a male given name the surname stands alone.
    const Row<M_Xing> xing = pick(M_Xing::FindEntities([](const M_Xing& row) { return !row.f_name.isEmpty(); }));
    const Row<M_Ming> ming = pick(M_Ming::FindEntities([](const M_Ming& row) { return row.f_sex == Sex::男; }));
    return (xing ? xing->f_name : QString("无名")) + (ming ? ming->f_name : QString());
}

// Draws a template in the window and makes a foe of it under the given key. It may return none,
// which callers must test for.
Row<M_Npc> recruit(PowerWindow window, const TemplateFilter& filter = {}, const QString& key = {})
{
    const Row<M_Npc> foe = createNPC(drawTemplate(window, filter), key);
    if (!foe)
        return foe;
    foe->f_type = JueSeType::任务NPC橙;
    foe->f_area = "";
    return foe;
}

// The seven of a great battle by rank: how many, and their window around the room's power.
struct Rank {
    int count;
    float above;
    float below;

    PowerWindow window(int roomPower) const { return PowerWindow::around(roomPower, above, below); }
};

// The counts add up to seven: 1 + 2 + 4. Changing one here changes the battle and its forecast
// together.
constexpr Rank leaderRank{1, 1.3f, 1.8f};
constexpr Rank guardRank{2, 1.1f, 1.6f};
constexpr Rank fighterRank{4, 1.0f, 1.5f};

bool isMan(const M_NpcGongLi& row)
{
    return row.f_sex == Sex::男;
}

} // namespace

void BossRoom::BeforeInit(RoomParam& roomParam)
{
    // Set before Init stores the maps, so the name is saved with the room and survives a reload.
    roomParam.strParams["duishou2"] = randomManName();
}

// Makes the foes in the order leader, guards, fighters; any that cannot be made is left out. An
// empty leaderKey gives the leader a key of the room's own, while a given one makes him findable
// by that key.
Rows<M_Npc> BossRoom::sevenFoes(const QString& leaderKey)
{
    const int g = gongli();
    // The fixed key may still belong to a leader from an earlier battle, who has to go before a
    // new one takes it.
    if (!leaderKey.isEmpty())
        Delete(M_Npc::GetEntity(leaderKey), true);
    Rows<M_Npc> foes;
    // Under a fixed key the leader is drawn from men only and lacks the room's key prefix, so
    // deleteFoes does not find him by prefix and he can remain after the others are gone.
    const Row<M_Npc> leader =
        recruit(leaderRank.window(g), leaderKey.isEmpty() ? TemplateFilter{} : TemplateFilter(isMan),
                leaderKey.isEmpty() ? foeKey() : leaderKey);
    if (leader) {
        // duishou2 already holds surname and given name together, so the given name is emptied to
        // keep it from being shown twice.
        leader->f_xing = detail()->f_strparams.value("duishou2");
        leader->f_ming = "";
        foes.push_back(leader);
    }
    for (int i = 0; i < guardRank.count; ++i) {
        if (const Row<M_Npc> guard = recruit(guardRank.window(g), {}, foeKey())) {
            RandomName(guard);
            foes.push_back(guard);
        }
    }
    for (int i = 0; i < fighterRank.count; ++i) {
        if (const Row<M_Npc> fighter = recruit(fighterRank.window(g), {}, foeKey())) {
            RandomName(fighter);
            foes.push_back(fighter);
        }
    }
    return foes;
}

std::optional<OfferedFight> BossRoom::foreseenFight(FuBenOptionType type) const
{
    if (type != FuBenOptionType::BigBattle)
        return FightingRoom::foreseenFight(type);
    const int g = gongli();
    // Uses the same windows as sevenFoes, and the same filter on the leader whenever the kind has
    // a fixed key for him.
    const OfferedFight::Unmade seven =
        foreseenFoes(leaderRank.count,
                     drawCandidates(leaderRank.window(g), hasLeaderKey() ? isMan : TemplateFilter{})) +
        foreseenFoes(guardRank.count, drawCandidates(guardRank.window(g))) +
        foreseenFoes(fighterRank.count, drawCandidates(fighterRank.window(g)));
    // The leader is not counted among the companions, which leaves 7 - 1 = 6 places.
    return OfferedFight{.companionPlaces = leaderRank.count + guardRank.count + fighterRank.count - 1,
                        .unmade = seven,
                        .health = startingHealth()};
}

void BossRoom::hoard(const M_FuBenDataBase& node)
{
    const int tier = powerTier(gongli());
    // For tier 2, most is 5: three to five rewards are asked for, one or two jades join them, and
    // the tiles are opened with 8, one more than the 7 prizes possible.
    const int most = tier + 3;
    Rows<M_XingNang> prizes = CreateReward(most - 2, most);
    const Rows<M_GItem> jades =
        M_GItem::FindEntities([](const M_GItem& item) { return item.f_type == ItemType::玉石; });
    if (jades.empty())
        logError("No jade for a camp's hoard");
    // Without jades the count starts at 0, so pick is never called on an empty list and the hoard
    // holds the rewards alone.
    for (int count = jades.empty() ? 0 : randomInt(1, 3); count > 0; --count)
        prizes.push_back(CreateXingNang(pick(jades), dungeonOwner, 1));
    LittleGames::openRewardTiles(most + 3, prizes, {}, recordOf(node));
}

} // namespace liunian
