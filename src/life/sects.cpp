#include "life/sects.h"

#include <algorithm>

namespace liunian {
namespace {

using enum ShuXingType;
using enum SectSide;

constexpr SectProfile profiles[] = {
    {MenPai::少林寺,
     Righteous,
     "基础拳套",
     "至道",
     "拳掌精通",
     "sss_zl",
     "NV_菩提门长老",
     {膂力, 根骨}, //
     "消灭山贼",
     "指导委托",
     "寻回经书",
     300},
    {MenPai::武当派,
     Righteous,
     "基础剑",
     "鲁顺陌",
     "刀剑精通",
     "wds_yxg",
     "NV_真武教长老",
     {根骨, 体魄}, //
     "消灭山贼",
     "准备寿礼",
     "对抗魔教",
     300},
    {MenPai::丐帮,
     Neither,
     "基础棍",
     "聂鹰",
     "枪棒精通",
     "gbzd_yst",
     "NV_十方寨长老",
     {膂力, 体魄}, //
     "消灭地痞",
     "惩治恶霸",
     "劫富济贫",
     300},
    {MenPai::逍遥派,
     Neither,
     "基础暗器",
     "周洛歌",
     "暗器精通",
     "pmf_ytb",
     "NV_长生门长老",
     {根骨, 身法}, //
     "消灭盗贼",
     "追索贡品",
     "镇压叛乱",
     450},
    {MenPai::古墓派,
     Neither,
     "基础拳套",
     "虞佩之",
     "拳掌精通",
     "hsrm_hbs",
     "NV_玄女斋长老",
     {体魄, 身法}, //
     "消灭采花贼",
     "同修共进",
     "诛灭淫贼",
     300},
    {MenPai::日月神教,
     Evil,
     "基础剑",
     "武鸿柯",
     "刀剑精通",
     "hmy_bht",
     "NV_幽冥教长老",
     {膂力, 身法}, //
     "消灭流寇",
     "奴役死敌",
     "营救长老",
     450},
    {MenPai::五毒教,
     Evil,
     "基础暗器",
     "叶海棠",
     "暗器精通",
     "mj_zrd",
     "NV_百花门长老",
     {体魄, 根骨}, //
     "消灭流氓",
     "研制毒药",
     "活捉高手",
     450},
};

} // namespace

const SectProfile* profileOf(MenPai sect)
{
    const auto* profile = std::ranges::find(profiles, sect, &SectProfile::sect);
    return profile != std::end(profiles) ? profile : nullptr;
}

int strayedFrom(MenPai sect, int xiayi)
{
    const auto* profile = profileOf(sect);
    if (!profile || profile->side == Neither)
        return 0;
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

} // namespace liunian
