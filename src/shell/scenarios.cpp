/*
 * Sets up the lives of hero mode and tells what the roster shows about them. setUpScenario() finds
 * the preset that matches the scenario's hero and merges three sources: the fixed values in the
 * table here, the row of the character who is taken over, and the scenario itself. Then it builds
 * the world through DB::InitDB(), as an ordinary new life does, and adds what a grown hero needs.
 */
#include "shell/scenarios.h"
#include "shell/new_game.h"

#include "dialogue/GameQuest.h"
#include "economy/equipment.h"
#include "encounters/dungeons/tower_floors.h"
#include "engine/numbers.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/world_update.h"
#include "persistence/DB.h"
#include "shell/meridians.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

// Caps f_wuxuexiuwei, f_neigong and the mastery of the character's own weapon type.
constexpr int highestMastery = 100;

// The art starts at lv, while maxlv is stored as its f_maxlv. 独孤九剑 with 0 and 3 starts at level 0,
// yet counts up to level 3 in cultivationFromArts().
struct StartingArt {
    QString name;
    int lv;
    int maxlv;
};

struct Repute {
    int mingsheng;
    int xiayi;
};

// Holds only what the character's row in M_Npc does not supply; name, sex, attributes and crafts
// are taken from there. The names of the weapon and the arts must exist in the tables, because
// they are looked up without a check.
struct PresetHero {
    GameZhuJue zhuJue;
    // Read by hasStory() alone; setUpScenario() makes no use of it.
    QuestType firstChapter;
    MenPai sect;
    DiWei rank;
    int level; // The level of the character whom the hero takes over.
    int wxexp;
    std::optional<Repute> repute; // Otherwise the character's.
    QString weapon;
    std::vector<StartingArt> arts;
};

// clang-format off
const PresetHero presetHeroes[]{
    {GameZhuJue::乔云龙, QuestType::侠客_乔云龙, MenPai::丐帮, DiWei::嫡传弟子, 6, 0, {}, "精钢刺拳",
     {{"铁帚功", 9, 9}, {"莲花落", 9, 9}, {"韦陀棍", 9, 9}, {"降龙十八掌", 3, 3}, {"擒龙功", 3, 6},
      {"大力金刚手", 9, 9}, {"太祖长棍", 9, 9}, {"少林长拳", 9, 9}}},
    {GameZhuJue::令狐浪, QuestType::侠客_令狐浪1, MenPai::江湖, DiWei::嫡传弟子, 6, 1000, {}, "精钢长剑",
     {{"混元功", 9, 9}, {"日月剑法", 9, 9}, {"希夷剑", 9, 9}, {"连环三仙剑", 9, 9}, {"独孤九剑", 0, 3},
      {"狂风刀法", 6, 6}, {"灵犀指法", 3, 3}, {"紫霞神功", 3, 6}}},
    {GameZhuJue::白湘, QuestType::侠客_白湘1, MenPai::江湖, DiWei::记名弟子, 5, 0, Repute{4, -13}, "黑铁长剑",
     {{"美女拳", 9, 9}, {"玉女功", 9, 9}, {"玉箫剑法", 6, 9}, {"天龙剑法", 6, 9}, {"金雁功", 6, 9}}},
    {GameZhuJue::白羽飞, QuestType::侠客_白羽飞1, MenPai::江湖, DiWei::记名弟子, 4, 0, Repute{13, 37}, "精钢长刀",
     {{"狂风刀法", 9, 9}, {"金雁功", 9, 9}, {"日月剑法", 9, 9}, {"血杀刀", 0, 6}, {"连环三仙剑", 6, 6},
      {"虎爪绝户手", 6, 6}}},
};
// clang-format on

void getZhuangBei(M_ZhuJue& zhuJue, const QString& zhuangbeiname)
{
    const Row<M_XingNang> piece = CreateZhuangBei(recipeOf(zhuangbeiname));
    piece->f_juesename = heroKey;
    // Wearing is recorded twice, by this mark on the piece and by its uid in the hero's slot
    // below. The two must agree.
    piece->f_iseuipped = true;
    (piece->f_type == ItemType::防具 ? zhuJue.f_fj_uid : zhuJue.f_wq1_uid) = piece->f_uid;
    applyWornBonuses(*piece, 1);
}

void getWuGong(const StartingArt& art)
{
    const Row<M_JSWugong> known = addKnownArt(heroKey, *M_GWuGong::GetEntity(art.name), art.lv);
    known->f_maxlv = art.maxlv;
    // Marks the lessons that the hero no longer needs, going by maxlv and not by the present
    // level. 擒龙功 starts at 3 of 6, so its manuals with a f_usevalue up to 6 all count as learnt.
    // Lessons without a manual among the items are passed over.
    M_JiaoXue::ForEachEntity([&](M_JiaoXue& lesson) {
        const Row<M_GItem> manual = M_GItem::GetEntity(lesson.f_mijiname);
        if (manual && manual->f_usestring == art.name && manual->f_usevalue <= art.maxlv)
            lesson.f_islearn = true;
    });
}

int cultivationFromArts()
{
    int sum = 0;
    for (const Row<M_JSWugong>& known : heroArts()) {
        const WuGongRare rare = M_GWuGong::GetEntity(known->f_wugongname)->f_rare;
        // Adds up every level of the art's rarity as far as f_maxlv, whatever level the hero has
        // reached. An art with f_maxlv 3 brings the f_npcxiuwei of all rows up to level 3.
        M_GWeiLi::ForEachEntity([&](const M_GWeiLi& level) {
            if (level.f_rare == rare && level.f_lv <= known->f_maxlv)
                sum += level.f_npcxiuwei;
        });
    }
    return sum;
}

// Assigns these values instead of adding to them, so the gifts of the meridians may only come
// afterwards. The arts must be known already, because the cultivation is summed from them.
void initCommonStatus(M_ZhuJue& zhuJue, const M_Npc& npc, int lv)
{
    zhuJue.f_sex = npc.f_sex;
    zhuJue.f_xing = npc.f_xing;
    zhuJue.f_ming = npc.f_ming;
    zhuJue.f_xiayi = npc.f_xiayi;
    zhuJue.f_mingsheng = npc.f_mingsheng;

    // The growth is rounded once for all levels together: a base of 10 with 1.5 a level gives 19
    // after 6 levels.
    const auto grown = [](int base, float growth, int levels) { return base + roundToInt(growth * float(levels)); };
    zhuJue.f_lvli = grown(npc.f_lvli_0, npc.f_lvli_up, lv);
    zhuJue.f_gengu = grown(npc.f_gengu_0, npc.f_gengu_up, lv);
    zhuJue.f_tipo = grown(npc.f_tipo_0, npc.f_tipo_up, lv);
    zhuJue.f_shenfa = grown(npc.f_shenfa_0, npc.f_shenfa_up, lv);

    // Unlike the attributes above, the crafts grow only by the levels beyond the character's
    // first. At level 6 with f_lv_0 at 2, that makes 4 steps.
    const int levelsGained = lv - npc.f_lv_0;
    zhuJue.f_wakuang = grown(npc.f_wakuang_0, npc.f_wakuang_up, levelsGained);
    zhuJue.f_caiyao = grown(npc.f_caiyao_0, npc.f_caiyao_up, levelsGained);
    zhuJue.f_dalie = grown(npc.f_dalie_0, npc.f_dalie_up, levelsGained);
    zhuJue.f_duanzao = grown(npc.f_duanzao_0, npc.f_duanzao_up, levelsGained);
    zhuJue.f_liandan = grown(npc.f_liandan_0, npc.f_liandan_up, levelsGained);
    zhuJue.f_caifeng = grown(npc.f_caifeng_0, npc.f_caifeng_up, levelsGained);

    const int cultivation = cultivationFromArts();
    zhuJue.f_wuxuexiuwei = zhuJue.f_neigong = std::min(highestMastery, cultivation);
    // Whole division drops the remainder. A cultivation of 250 gives 100 for the two capped values
    // and 83 for each weapon type.
    zhuJue.f_quanzhang = zhuJue.f_daojian = zhuJue.f_qiangbang = zhuJue.f_anqi = cultivation / 3;
    // Must follow the line above, which would otherwise put the third back in place of the full
    // value for the character's own weapon type.
    masteryOf(zhuJue, npc.f_bingqitype) = zhuJue.f_wuxuexiuwei;
}

void becomePresetHero(const M_VandorJuBen& scenario, const PresetHero& preset)
{
    M_ZhuJue& zhuJue = *hero();
    zhuJue.f_menpai = preset.sect;
    zhuJue.f_diwei = preset.rank;
    zhuJue.f_old = scenario.f_old;
    zhuJue.f_wxexp = preset.wxexp;
    getZhuangBei(zhuJue, preset.weapon);
    getZhuangBei(zhuJue, "护心皮甲");
    // Comes before initCommonStatus(), which derives the masteries from these arts.
    std::ranges::for_each(preset.arts, getWuGong);

    M_Npc& character = *M_Npc::GetEntity(scenario.f_npcname);
    // The hero now stands in for this character, whose row stays in the table but loses its area
    // and its office.
    character.f_area.clear();
    character.f_isguanshiren = false;
    initCommonStatus(zhuJue, character, preset.level);
    // The scenario's value is used as a plain factor: 0.5 gives half of the attributes.
    Meridians::bestow(zhuJue, scenario.f_jingmaipercent);
    // Replaces the repute that initCommonStatus() copied from the character, so it cannot come
    // earlier.
    if (preset.repute) {
        zhuJue.f_mingsheng = preset.repute->mingsheng;
        zhuJue.f_xiayi = preset.repute->xiayi;
    }
    if (preset.zhuJue == GameZhuJue::乔云龙)
        M_Npc::GetEntity("汪剑髯")->f_area = "gbzd_zst";
    openAdultDistricts();
}

} // namespace

bool isHeroModeUnlocked()
{
    return !DB::LoadKeyToList(DBKey::VDMUnlock).isEmpty();
}

Rows<M_VandorJuBen> listedScenarios()
{
    // Loaded first, because the rows returned here and the titles in unlockConditionOf() depend on
    // up-to-date marks.
    DB::LoadVDJuBen();
    return M_VandorJuBen::FindEntities([](const M_VandorJuBen& row) { return row.f_isshow && !row.f_name.isEmpty(); },
                                       [](const auto& a, const auto& b) { return a.f_index < b.f_index; });
}

QString unlockConditionOf(const M_VandorJuBen& scenario)
{
    QStringList clears;
    if (scenario.f_isdifficultunlock)
        clears << "「人生剧」" + enumName(scenario.f_difficult) + "难度";
    if (!scenario.f_unlock_jubenname.isEmpty()) {
        const Row<M_VandorJuBen> other = M_VandorJuBen::GetEntity(scenario.f_unlock_jubenname);
        // The title of the other scenario stays hidden until that one is unlocked itself.
        clears << "侠客传《" + (other->f_isunlock ? other->f_jubenname : "？？？") + "》";
    }
    // An empty text means that the scenario has no condition. Two conditions are joined into one
    // phrase by &.
    return clears.isEmpty() ? QString() : "通关" + clears.join("&");
}

bool hasStory(const M_VandorJuBen& scenario)
{
    // A hero without a preset has no story either, whatever quests exist.
    return std::ranges::any_of(presetHeroes, [&](const PresetHero& preset) {
        return preset.zhuJue == scenario.f_zhujue && GameQuest::hasKind(preset.firstChapter);
    });
}

void setUpScenario(const M_VandorJuBen& scenario)
{
    // The option comes first, because DB::InitDB() reads the difficulty.
    option()->f_diffcult = scenario.f_difficult;
    option()->f_zhujue = scenario.f_zhujue;
    // If no preset matches, the hero row stays as the prepared tables have it.
    for (const PresetHero& preset : presetHeroes) {
        if (preset.zhuJue == scenario.f_zhujue)
            becomePresetHero(scenario, preset);
    }
    GongLi::Count(hero());
    DB::InitDB();

    // A preset hero is grown up, and needs at once what a child is given by the years.
    restockShops();
    GameMiJing::RandomNext();
    renewCultivation(*hero());
    // DB::InitDB() has saved already, but before the three steps above; without this second save
    // they would be missing from the slot.
    DB::Save();
}

} // namespace liunian
