/*
 * Keeps the opened acupoints and the points to pay for them across lives, and turns them into
 * bonuses for a new hero. The global keys hold the lasting record, and the flags in the table are
 * a copy that load() rebuilds. The checks, open() and the totals read those flags, so load() has
 * to come before them; bestow() calls it itself.
 */
#include "shell/meridians.h"

#include "engine/numbers.h"
#include "frame/DS.h"
#include "persistence/global_keys.h"
#include "tables/schema/hero.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

// Relies on the enum numbering the meridians in the order in which they unlock. isUnlocked() tests
// for 任脉 first, and so never asks what comes before it.
JingMai before(JingMai meridian)
{
    return JingMai(int(meridian) - 1);
}

// 冲脉 asks for 普通 to be cleared, and 带脉 for 困难.
std::optional<Difficult> unclearedDifficultyFor(JingMai meridian)
{
    // The distance from 冲脉 is itself a difficulty number. With unlockedDifficulty() at 0, 冲脉 gives
    // 0 >= 0 and is still barred; at 1 the condition falls away. Earlier meridians give negative
    // numbers and so have no such condition.
    const int needed = int(meridian) - int(JingMai::冲脉);
    return needed >= unlockedDifficulty() ? std::optional(Difficult(needed)) : std::nullopt;
}

} // namespace

int unlockedDifficulty()
{
    return DB::LoadKeyToInt(DBKey::难度);
}

const std::vector<Meridians::Gift>& Meridians::gifts()
{
    static const std::vector<Gift> all{
        {"膂力", &M_JingMai::f_lvli, &M_ZhuJue::f_lvli, true},
        {"根骨", &M_JingMai::f_gengu, &M_ZhuJue::f_gengu, true},
        {"体魄", &M_JingMai::f_tipo, &M_ZhuJue::f_tipo, true},
        {"身法", &M_JingMai::f_shenfa, &M_ZhuJue::f_shenfa, true},
        {"行动力", &M_JingMai::f_xingdongli, &M_ZhuJue::f_maxxingdongli, false},
        {"寿命", &M_JingMai::f_shouming, &M_ZhuJue::f_maxold, false},
        {"武功数", &M_JingMai::f_wugongshu, &M_ZhuJue::f_maxwugongqty, false},
    };
    return all;
}

int Meridians::points()
{
    return DB::LoadKeyToInt(DBKey::JingMaiPoint);
}

void Meridians::addPoints(int amount)
{
    DB::SaveKey(DBKey::JingMaiPoint, points() + amount);
}

void Meridians::load()
{
    const QStringList opened = DB::LoadKeyToList(DBKey::经脉);
    M_JingMai::ForEachEntity([&](M_JingMai& acupoint) { acupoint.f_ischongxue = opened.contains(acupoint.f_name); });
}

Rows<M_JingMai> Meridians::acupointsOf(JingMai meridian)
{
    return M_JingMai::FindEntities([=](const M_JingMai& acupoint) { return acupoint.f_jingmai == meridian; },
                                   [](const M_JingMai& a, const M_JingMai& b) { return a.f_index < b.f_index; });
}

bool Meridians::isComplete(JingMai meridian)
{
    // A meridian without any rows counts as complete, because no closed acupoint is found in it.
    return !M_JingMai::FindEntity(
        [=](const M_JingMai& acupoint) { return acupoint.f_jingmai == meridian && !acupoint.f_ischongxue; });
}

bool Meridians::isUnlocked(JingMai meridian)
{
    return meridian == JingMai::任脉 || (isComplete(before(meridian)) && !unclearedDifficultyFor(meridian));
}

QString Meridians::lockHint(JingMai meridian)
{
    QStringList conditions;
    if (!isComplete(before(meridian)))
        conditions << "打通「" + enumName(before(meridian)) + "」";
    if (const auto difficulty = unclearedDifficultyFor(meridian))
        conditions << "通关「" + enumName(*difficulty) + "」难度";
    // Ask only about a locked meridian: with no condition left, nothing follows 请先.
    return "请先" + conditions.join("并");
}

JingMai Meridians::current()
{
    JingMai meridian = JingMai::带脉;
    // Walks back from the last meridian. It ends at 任脉 at the latest, which is always unlocked.
    while (!isUnlocked(meridian))
        meridian = before(meridian);
    return meridian;
}

bool Meridians::areParentsOpen(const M_JingMai& acupoint)
{
    return !M_JingMai::FindEntity([&](const M_JingMai& other) {
        return other.f_jingmai == acupoint.f_jingmai && !other.f_ischongxue &&
               acupoint.f_parent.contains(other.f_index);
    });
}

bool Meridians::canOpen(const M_JingMai& acupoint)
{
    return !acupoint.f_ischongxue && acupoint.f_cost <= points() && isUnlocked(acupoint.f_jingmai) &&
           areParentsOpen(acupoint);
}

bool Meridians::canOpenAny()
{
    return bool(M_JingMai::FindEntity(canOpen));
}

void Meridians::open(M_JingMai& acupoint)
{
    // Nothing is checked here. Without canOpen() beforehand, the points could fall below zero or a
    // name be listed twice.
    acupoint.f_ischongxue = true;
    DB::SaveKey(DBKey::经脉, DB::LoadKeyToList(DBKey::经脉) << acupoint.f_name);
    addPoints(-acupoint.f_cost);
    DS::setEvent(acupoint.f_jingmai, acupoint.f_index);
}

int Meridians::totalOf(const Gift& gift)
{
    int total = 0;
    M_JingMai::ForEachEntity(
        [&](const M_JingMai& acupoint) { total += acupoint.f_ischongxue ? acupoint.*gift.amount : 0; });
    return total;
}

void Meridians::bestow(M_ZhuJue& zhuJue, float attributeShare)
{
    load();
    // Adds to what the hero has, so it must run once, after the base values are set. The share is
    // applied to the whole total and rounded once: 0.5 of 10 gives 5.
    for (const Gift& gift : gifts())
        zhuJue.*gift.raises += gift.isAttribute ? roundToInt(attributeShare * float(totalOf(gift))) : totalOf(gift);
    // Refilled after the maximum has been raised, or the hero would start short of it.
    zhuJue.f_xingdongli = zhuJue.f_maxxingdongli;
}

} // namespace liunian
