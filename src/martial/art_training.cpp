/*
 * Moves the hero's arts up a level or out of memory, and settles what that costs and gives. The
 * figures for a step stand in the row of the level it starts from, so practise() and the refund
 * both read the rows below the level gained. The hero, the known art and the bag are changed in
 * place, while GameResult gathers the lines that tell the player.
 */
#include "martial/art_training.h"

#include "economy/training.h"
#include "engine/numbers.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/sound.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/masteries.h"
#include "persistence/DB.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

const QString forgettingPill = QStringLiteral("忘尘丹");
constexpr float refundShare = 0.3f;

// The gain is cut to the room under the cap: at 98 of 100, a step worth 5 adds and reports 2. At
// or above the cap the gain is zero or negative and is skipped, so an attribute is never lowered.
void raiseAttributes(const M_GWuGongDetail& level)
{
    for (const ShuXingType attribute : allAttributes) {
        int& value = attributeOf(*hero(), attribute);
        const int gain = std::min(gainOf(level, attribute), attributeCap(attribute) - value);
        if (gain > 0) {
            value += gain;
            GameResult::Append(enumName(attribute) + " +" + QString::number(gain), ResultType::GOOD);
        }
    }
}

void copyOutManuals(const M_JSWugong& known)
{
    // The art's own ceiling decides, not the level reached: with f_maxlv 6, a manual with
    // f_usevalue 6 is copied and one with 9 is not.
    for (const Row<M_GItem>& manual : M_GItem::FindEntities([&](const M_GItem& item) {
             return item.f_type == ItemType::秘笈 && item.f_usestring == known.f_wugongname &&
                    item.f_usevalue <= known.f_maxlv;
         })) {
        CreateXingNang(manual, heroKey, 1);
        GameResult::Append("抄下了" + manual->f_chnname, ResultType::GOOD);
    }
}

void refundExperience(const M_JSWugong& known)
{
    int spent = 0;
    // Adds the table cost of each step below the current level, whether or not it was paid by
    // practising. Steps of 100, 200 and 300 make 600 at level 3, of which 180 come back.
    for (int lv = 0; lv < known.f_currentlv; ++lv)
        spent += artLevel(known.f_wugongname, lv)->f_maxexp;
    if (const int refund = roundToInt(refundShare * float(spent)); refund > 0) {
        hero()->f_wxexp += refund;
        GameResult::Append(QString("返还了%1武学经验").arg(refund), ResultType::GOOD);
    }
}

} // namespace

Row<M_GWuGong> artOf(const M_JSWugong& known)
{
    return M_GWuGong::GetEntity(known.f_wugongname);
}

Row<M_GWuGongDetail> artLevel(const QString& wugongname, int lv)
{
    return M_GWuGongDetail::FindEntity(
        [&](const M_GWuGongDetail& level) { return level.f_lv == lv && level.f_wugongname == wugongname; });
}

Row<M_GWuGongDetail> artLevel(const M_JSWugong& known)
{
    return artLevel(known.f_wugongname, known.f_currentlv);
}

Row<M_JSWugong> heroArt(const QString& wugongname)
{
    return M_JSWugong::FindInGroup(heroKey, [&](const M_JSWugong& known) { return known.f_wugongname == wugongname; });
}

int gainOf(const M_GWuGongDetail& level, ShuXingType attribute)
{
    switch (attribute) {
    case ShuXingType::根骨: return level.f_xiulian_gengu;
    case ShuXingType::体魄: return level.f_xiulian_tipo;
    case ShuXingType::身法: return level.f_xiulian_shenfa;
    default: return level.f_xiulian_lvli;
    }
}

bool canPractise(const M_JSWugong& known)
{
    return known.f_currentlv < known.f_maxlv && hero()->f_wxexp >= artLevel(known)->f_maxexp;
}

void practise(const Row<M_JSWugong>& known)
{
    if (known->f_currentlv >= known->f_maxlv)
        return;
    // Fetched before the level rises, because cost and gains both belong to the step out of the
    // old level.
    const Row<M_GWuGongDetail> level = artLevel(*known);
    if (hero()->f_wxexp < level->f_maxexp) {
        GameResult::Post("武学经验不足", ResultType::BAD);
        return;
    }
    hero()->f_wxexp -= level->f_maxexp;
    known->f_currentlv += 1;
    GameResult::Post("「" + artOf(*known)->f_chnname + "」已练至第" + ToChnNum(known->f_currentlv) + "重",
                     ResultType::GOOD);
    raiseAttributes(*level);
    gainMastery(known->f_wugongtype, level->f_xiulian_wuyi);

    GongLi::Count(hero());
    Play(SE::LianGong);
    HeroChanged();
}

int forgettingPills()
{
    const Row<M_XingNang> pills = findStack(heroKey, forgettingPill);
    return pills ? pills->f_qty : 0;
}

void forget(const Row<M_JSWugong>& known)
{
    GameResult::Begin();
    copyOutManuals(*known);
    refundExperience(*known);
    GameResult::Append("将" + artOf(*known)->f_chnname + "遗忘了", ResultType::NORMAL);
    // Deleted only now, since the manuals, the refund and the message all read this row.
    known.Delete();

    // The last pill takes its stack with it.
    if (const Row<M_XingNang> pills = findStack(heroKey, forgettingPill); pills && --pills->f_qty < 1)
        pills.Delete();

    GongLi::Count(hero());
    HeroChanged();
    DB::Save();
}

} // namespace liunian
