/*
 * Turns a hit or slash effect into the few words the view needs to draw it. Two constant tables,
 * one for each enum, pair an effect with a picture, a pigment, a motion and a count. The lookOf
 * overloads choose the table by argument type and share one template, which searches it and packs
 * the row found into a map. Nothing is cached or changed, so calls may come in any order.
 */
#include "screens/battle/effect_looks.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

// One row of a table. The template parameter ties it to its enum, so a SlashFXType can't slip in
// among the hits. Rows are filled by position, and picture, pigment and motion share one type, so
// words swapped within a row still compile.
template <class Effect>
struct Look {
    Effect effect;
    // A bare name; describe puts the Effects/ folder before it. Plain pointers to literals let the
    // tables be constexpr and stay valid for the whole run.
    const char* picture;
    const char* pigment;
    const char* motion;
    // Repeats of the picture: from 1 up to 9 among the hits and up to 36 among the slashes.
    int count;
};

// Related effects often share a picture and differ in pigment or count: SwordHitBlue,
// SwordHitBlueCritical, SwordHitBlueCriticalLegacy and MagicSwordHitBlue are the same blue cut,
// repeated 1, 2, 3 and 4 times. Keep one row per effect, since the search stops at the first
// match. Row order has no other meaning.
constexpr Look<FXType> hits[] = {
    {FXType::CartoonyFightAction, "burst", "ink", "pop", 1},
    {FXType::RoundHitBlue, "ring", "blue", "ripple", 2},
    {FXType::RoundHitGreen, "ring", "green", "ripple", 2},
    {FXType::RoundHitRed, "ring", "red", "ripple", 2},
    {FXType::RoundHitYellow, "ring", "gold", "ripple", 2},
    {FXType::CloudExplosionGreen, "cloud", "green", "billow", 4},
    {FXType::CloudExplosionGreenSkull, "cloud", "violet", "billow", 6},
    {FXType::MetalHit, "burst", "gold", "pop", 2},
    {FXType::BulletExplosionPink, "burst", "rose", "pop", 1},
    {FXType::ExplosionFireballFire, "flame", "fire", "rise", 4},
    {FXType::FrostExplosionBlue, "frost", "ice", "pop", 2},
    {FXType::LaserExplosionFire, "burst", "fire", "pop", 2},
    {FXType::LaserExplosionRed, "burst", "red", "pop", 2},
    {FXType::LightningExplosionYellow, "bolt", "gold", "cut", 3},
    {FXType::MagicSoftExplosionPink, "petal", "rose", "scatter", 9},
    {FXType::MagicSoftExplosionFire, "cloud", "fire", "billow", 4},
    {FXType::ExplosionNovaBlue, "splash", "blue", "pop", 2},
    {FXType::ExplosionNovaFire, "splash", "fire", "pop", 2},
    {FXType::ExplosionNovaGreen, "splash", "green", "pop", 2},
    {FXType::ExplosionNovaPink, "splash", "rose", "pop", 2},
    {FXType::ExplosionNovaSmallBlue, "splash", "blue", "pop", 1},
    {FXType::ExplosionNovaSmallFire, "splash", "fire", "pop", 1},
    {FXType::ExplosionNovaSmallGreen, "splash", "green", "pop", 1},
    {FXType::ExplosionNovaSmallPink, "splash", "rose", "pop", 1},
    {FXType::MagicBuffBlue, "whirl", "blue", "coil", 1},
    {FXType::MagicBuffGreen, "whirl", "green", "coil", 1},
    {FXType::MagicBuffYellow, "whirl", "gold", "coil", 1},
    {FXType::MagicEnchantBlue, "whirl", "blue", "coil", 2},
    {FXType::MagicEnchantYellow, "whirl", "gold", "coil", 2},
    {FXType::MagicEnchantGreen, "whirl", "green", "coil", 2},
    {FXType::MagicPillarBlastBlue, "flame", "blue", "rise", 5},
    {FXType::MagicPillarBlastYellow, "flame", "gold", "rise", 5},
    {FXType::SwordHitBlueCriticalLegacy, "cut", "blue", "cut", 3},
    {FXType::SwordHitRedCriticalLegacy, "cut", "red", "cut", 3},
    {FXType::SwordHitYellowCriticalLegacy, "cut", "gold", "cut", 3},
    {FXType::MagicSwordHitBlue, "cut", "blue", "cut", 4},
    {FXType::MagicSwordHitGreen, "cut", "green", "cut", 4},
    {FXType::MagicSwordHitRed, "cut", "red", "cut", 4},
    {FXType::MagicSwordHitYellow, "cut", "gold", "cut", 4},
    {FXType::SwordHitBlue, "cut", "blue", "cut", 1},
    {FXType::SwordHitGreen, "cut", "green", "cut", 1},
    {FXType::SwordHitRed, "cut", "red", "cut", 1},
    {FXType::SwordHitYellow, "cut", "gold", "cut", 1},
    {FXType::SwordHitBlueCritical, "cut", "blue", "cut", 2},
    {FXType::SwordHitGreenCritical, "cut", "green", "cut", 2},
    {FXType::SwordHitRedCritical, "cut", "red", "cut", 2},
    {FXType::SwordHitYellowCritical, "cut", "gold", "cut", 2},
    {FXType::HealOnce, "leaves", "green", "rise", 3},
    {FXType::Hit_blue_1, "burst", "blue", "pop", 1},
    {FXType::Hit_blue_2, "burst", "blue", "pop", 2},
    {FXType::Hit_blue_3, "frost", "blue", "pop", 1},
    {FXType::Hit_line_1, "cut", "ink", "cut", 1},
    {FXType::Hit_line_2, "cut", "ink", "cut", 2},
    {FXType::Hit_outer_1, "ring", "ink", "ripple", 1},
    {FXType::Hit_outer_2, "ring", "ink", "ripple", 3},
    {FXType::Hit_red_1, "burst", "red", "pop", 1},
    {FXType::Hit_red_2, "splash", "red", "pop", 1},
    {FXType::Hit_red_3, "splash", "red", "pop", 2},
    {FXType::Hit_white_1, "splash", "ink", "pop", 1},
    {FXType::Hit_white_2, "splash", "ink", "pop", 2},
    {FXType::Hit_white_3, "burst", "ice", "pop", 2},
    {FXType::Hit_white_4, "ring", "ice", "ripple", 3},
    {FXType::Hit_yellow_1, "burst", "gold", "pop", 1},
    {FXType::punch_1, "burst", "ink", "pop", 2},
    {FXType::punch_2, "splash", "gold", "pop", 2},
    {FXType::scratch_1, "claw", "red", "cut", 1},
    {FXType::scratch_2, "claw", "violet", "cut", 2},
    {FXType::slash_1, "cut", "red", "cut", 1},
    {FXType::slash_2, "cut", "ink", "cut", 3},
    {FXType::slash_3, "cut", "violet", "cut", 3},
    {FXType::PoDun, "frost", "gold", "scatter", 6},
    {FXType::ZhiMang, "cloud", "ink", "billow", 6},
    {FXType::FengXue, "ring", "violet", "coil", 3},
};

// The motions here are a separate set from those of the hits, while pictures such as petal, cut
// and flame serve in both tables. The _JiChu rows have a count of 1, and later rows vary the same
// pictures: the single blue crescent of Jian_JiChu becomes two ice ones in Jian02. A new pigment
// or motion has to be a word the view knows, since to the compiler it is just a string.
constexpr Look<SlashFXType> slashes[] = {
    {SlashFXType::Quan_JiChu, "wave", "ink", "push", 1},
    {SlashFXType::Jian_JiChu, "crescent", "blue", "swing", 1},
    {SlashFXType::Dao_JiChu, "crescent", "red", "swing", 1},
    {SlashFXType::Qiang_JiChu, "streak", "ink", "thrust", 1},
    {SlashFXType::Gun_JiChu, "sweep", "ink", "swing", 1},
    {SlashFXType::AnQi_JiChu, "dart", "ink", "volley", 1},
    {SlashFXType::Quan01, "palm", "gold", "push", 1},
    {SlashFXType::Jian01, "streak", "blue", "thrust", 2},
    {SlashFXType::Dao01, "sweep", "red", "swing", 1},
    {SlashFXType::Qiang01, "streak", "red", "thrust", 2},
    {SlashFXType::Gun01, "sweep", "gold", "swing", 2},
    {SlashFXType::AnQi01, "dart", "blue", "volley", 3},
    {SlashFXType::Quan02, "wave", "fire", "push", 3},
    {SlashFXType::Quan03, "palm", "blue", "push", 3},
    {SlashFXType::Quan04, "palm", "violet", "push", 2},
    {SlashFXType::Jian02, "crescent", "ice", "swing", 2},
    {SlashFXType::Jian03, "sword", "blue", "volley", 5},
    {SlashFXType::Dao02, "crescent", "fire", "swing", 2},
    {SlashFXType::Dao03, "crescent", "violet", "swing", 3},
    {SlashFXType::Qiang02, "streak", "gold", "thrust", 5},
    {SlashFXType::Gun02, "sweep", "green", "swing", 3},
    {SlashFXType::AnQi02, "dart", "green", "volley", 5},
    {SlashFXType::AnQi03, "petal", "rose", "volley", 9},
    {SlashFXType::AnQi04, "dart", "violet", "volley", 9},
    {SlashFXType::XiangLongZhang, "dragon", "gold", "cross", 1},
    {SlashFXType::KuiHua, "dart", "red", "radiate", 24},
    {SlashFXType::TaiJiQuan, "taiji", "ice", "wheel", 1},
    {SlashFXType::TaiJiJian, "sword", "ice", "orbit", 12},
    {SlashFXType::DuGuJiuJian, "sword", "blue", "rain", 18},
    {SlashFXType::YiYangZhi, "streak", "gold", "cross", 1},
    {SlashFXType::HaMaGong, "wave", "green", "radiate", 8},
    {SlashFXType::XiaoHunZhang, "palm", "violet", "slam", 3},
    {SlashFXType::打狗棍, "sweep", "green", "orbit", 6},
    {SlashFXType::天机棍, "sweep", "blue", "orbit", 4},
    {SlashFXType::天女散花, "petal", "rose", "rain", 36},
    {SlashFXType::六脉神剑, "streak", "ice", "radiate", 6},
    {SlashFXType::辟邪剑法, "cut", "violet", "carve", 7},
    {SlashFXType::玄铁剑, "sword", "ink", "cross", 1},
    {SlashFXType::如来神掌, "palm", "gold", "slam", 1},
    {SlashFXType::血杀刀, "cut", "red", "carve", 3},
    {SlashFXType::火焰刀, "flame", "fire", "blaze", 12},
    {SlashFXType::金蛇锥, "dart", "gold", "rain", 24},
    {SlashFXType::金蛇剑, "dragon", "green", "cross", 2},
    {SlashFXType::达摩棍, "sweep", "gold", "orbit", 8},
    {SlashFXType::生死符, "frost", "ice", "rain", 20},
    {SlashFXType::神刀斩, "cut", "ice", "carve", 1},
    {SlashFXType::弹指神通, "streak", "green", "cross", 3},
    {SlashFXType::空明拳, "whirl", "ice", "wheel", 3},
    {SlashFXType::天山折梅手, "petal", "ice", "radiate", 28},
    {SlashFXType::燎原百击, "streak", "fire", "radiate", 18},
    {SlashFXType::霸王枪, "streak", "red", "cross", 2},
    {SlashFXType::天罡神拳, "burst", "gold", "slam", 3},
    {SlashFXType::阎魔神针, "dart", "violet", "rain", 30},
    {SlashFXType::惊鸿一剑, "sword", "rose", "cross", 3},
};

// Looks is deduced as the array itself, length included, so one body serves tables of different
// sizes and std::end works on them.
template <class Looks, class Effect>
QVariantMap describe(const Looks& looks, Effect effect)
{
    // A linear search, comparing only the effect field through the projection. For RoundHitBlue it
    // stops at the second row, which yields Effects/ring, blue, ripple and 2.
    const auto look = std::ranges::find(looks, effect, &Look<Effect>::effect);
    // An effect without a row, NO among them, ends here with an empty map; past this point look
    // may be dereferenced.
    if (look == std::end(looks))
        return {};
    // The prefix is made a QString first, because two C strings cannot be joined with +. The view
    // finds these values by key, so a key renamed here must be renamed there too.
    return {{"picture", QString("Effects/") + look->picture},
            {"pigment", look->pigment},
            {"motion", look->motion},
            {"count", look->count}};
}

} // namespace

QVariantMap lookOf(FXType hit)
{
    return describe(hits, hit);
}

QVariantMap lookOf(SlashFXType slash)
{
    return describe(slashes, slash);
}

} // namespace liunian
