/*
 * Keeps the fixed facts of the joinable sects in one constant table and answers questions about
 * sects. profileOf is the way into the table, and strayedFrom judges a chivalry by the side it
 * finds there. The pointers that profileOf gives stay valid for the whole run, because the table
 * is never rebuilt. homeOf and seniorsAtHome work without the table, so they also answer for a
 * sect that has no row.
 */
#include "life/sects.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

#include <algorithm>

namespace liunian {
namespace {

using enum ShuXingType;
using enum SectSide;

// One row per sect, since the search stops at the first match. The storehouse must be a key of
// M_Area, where installStorekeeper looks it up. The bonus from cohesion goes to the two attributes
// and later moves only by its yearly difference, so changing a pair in a running career would
// leave the earlier bonus on the old attributes.
constexpr SectProfile profiles[] = {
    {
        .sect = MenPai::少林寺,
        .side = Righteous,
        .starterWeapon = "基础拳套",
        .deputy = "圆乘",
        .instructor = "至道",
        .mastery = "拳掌精通",
        .storehouse = "sss_zl",
        .keeperPortrait = "NV_菩提门长老",
        .attributes = {膂力, 根骨},
        .skirmish = "消灭山贼",
        .errand = {"指导委托", QuestType::门派_少林_指导武功, 120},
        .campaign = {"寻回经书", QuestType::门派_少林_追查盗经贼, 300},
    },
    {
        .sect = MenPai::武当派,
        .side = Righteous,
        .starterWeapon = "基础剑",
        .deputy = "张轩松",
        .instructor = "鲁顺陌",
        .mastery = "刀剑精通",
        .storehouse = "wds_yxg",
        .keeperPortrait = "NV_真武教长老",
        .attributes = {根骨, 体魄},
        .skirmish = "消灭山贼",
        .errand = {"准备寿礼", QuestType::门派_武当_寿礼, 120},
        .campaign = {"对抗魔教", QuestType::门派_武当_对抗魔教, 300},
    },
    {
        .sect = MenPai::丐帮,
        .side = Neither,
        .starterWeapon = "基础棍",
        .deputy = "马元义",
        .instructor = "聂鹰",
        .mastery = "枪棒精通",
        .storehouse = "gbzd_yst",
        .keeperPortrait = "NV_十方寨长老",
        .attributes = {膂力, 体魄},
        .skirmish = "消灭地痞",
        .errand = {"惩治恶霸", QuestType::门派_丐帮_惩治恶霸, 120},
        .campaign = {"劫富济贫", QuestType::门派_丐帮_劫富济贫, 300},
    },
    {
        .sect = MenPai::逍遥派,
        .side = Neither,
        .starterWeapon = "基础暗器",
        .deputy = "李沧海",
        .instructor = "周洛歌",
        .mastery = "暗器精通",
        .storehouse = "pmf_ytb",
        .keeperPortrait = "NV_长生门长老",
        .attributes = {根骨, 身法},
        .skirmish = "消灭盗贼",
        .errand = {"追索贡品", QuestType::门派_逍遥_追回贡品, 120},
        .campaign = {"镇压叛乱", QuestType::门派_逍遥_镇压叛乱, 450},
    },
    {
        .sect = MenPai::古墓派,
        .side = Neither,
        .starterWeapon = "基础拳套",
        .deputy = "孙婆婆",
        .instructor = "虞佩之",
        .mastery = "拳掌精通",
        .storehouse = "hsrm_hbs",
        .keeperPortrait = "NV_玄女斋长老",
        .attributes = {体魄, 身法},
        .skirmish = "消灭采花贼",
        .errand = {"同修共进", QuestType::门派_古墓_同修共进, 120},
        .campaign = {"诛灭淫贼", QuestType::门派_古墓_诛杀淫贼, 300},
    },
    {
        .sect = MenPai::日月神教,
        .side = Evil,
        .starterWeapon = "基础剑",
        .deputy = "童化金",
        .instructor = "武鸿柯",
        .mastery = "刀剑精通",
        .storehouse = "hmy_bht",
        .keeperPortrait = "NV_幽冥教长老",
        .attributes = {膂力, 身法},
        .skirmish = "消灭流寇",
        .errand = {"奴役死敌", QuestType::门派_日月_控制敌人, 120},
        .campaign = {"营救长老", QuestType::门派_日月_营救长老, 450},
    },
    {
        .sect = MenPai::五毒教,
        .side = Evil,
        .starterWeapon = "基础暗器",
        .deputy = "何鼎红",
        .instructor = "叶海棠",
        .mastery = "暗器精通",
        .storehouse = "mj_zrd",
        .keeperPortrait = "NV_百花门长老",
        .attributes = {体魄, 根骨},
        .skirmish = "消灭流氓",
        .errand = {"研制毒药", QuestType::门派_五毒_研制毒药, 120},
        .campaign = {"活捉高手", QuestType::门派_五毒_掳夺活人, 450},
    },
};

} // namespace

const SectProfile* profileOf(MenPai sect)
{
    const auto* profile = std::ranges::find(profiles, sect, &SectProfile::sect);
    // The end of the table becomes null, which callers must test for. 华山派, for one, has a home
    // below but no row here.
    return profile != std::end(profiles) ? profile : nullptr;
}

int strayedFrom(MenPai sect, int xiayi)
{
    const auto* profile = profileOf(sect);
    // Without a row or a side there is nothing to offend, so any chivalry passes.
    if (!profile || profile->side == Neither)
        return 0;
    // A Righteous sect minds a negative chivalry and an Evil one a positive: -30 gives 30 for 少林寺
    // but 0 for 日月神教, and +30 the reverse. The maximum turns the agreeable side into 0.
    return std::max(0, profile->side == Righteous ? -xiayi : xiayi);
}

DiDian homeOf(MenPai sect)
{
    switch (sect) {
    case MenPai::少林寺: return DiDian::普陀山;
    case MenPai::武当派: return DiDian::三清山;
    case MenPai::丐帮: return DiDian::饮马川;
    case MenPai::华山派: return DiDian::九嶷山;
    case MenPai::逍遥派: return DiDian::不老峰;
    case MenPai::古墓派: return DiDian::云梦泽;
    case MenPai::日月神教: return DiDian::酆都;
    case MenPai::五毒教: return DiDian::百花谷;
    default: return DiDian::牛家村;
    }
}

Rows<M_Npc> seniorsAtHome(MenPai sect)
{
    return M_Npc::FindEntities([&](const M_Npc& npc) {
        // Both ends of the rank range count, which relies on DiWei's values rising with rank. The
        // district must be filled and also name a row of M_Area; the suffix that SelectMenPai
        // appends makes that lookup fail, and so hidden members drop out.
        return npc.f_menpai == sect && npc.f_diwei >= DiWei::嫡传弟子 && npc.f_diwei <= DiWei::护法 &&
               npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && M_Area::GetEntity(npc.f_area);
    });
}

} // namespace liunian
