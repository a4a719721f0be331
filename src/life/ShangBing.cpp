/*
 * Keeps the hero's injuries as rows, each remembering what it has taken from the hero. Getting
 * hurt adds a row at the lightest grade or raises an existing one; a pill lowers the grade or
 * cures. Every change of effect runs through `setEffects`, which moves the hero's figures by the
 * difference and recounts the power. The two stored values must therefore always equal what the
 * hero bears, or a cure would give back the wrong amount.
 */
#include "life/ShangBing.h"

#include "engine/random.h"
#include "frame/EventResult.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/posts.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian::ShangBing {
namespace {

// Both ends are included, which is why `most + 1` goes to `randomInt`.
struct Span {
    int least;
    int most;
};

// By kind and grade. An internal injury costs ceiling and lifespan, an external one attribute and ceiling.
constexpr std::pair<Span, Span> effects[2][3] = {
    {{{10, 25}, {0, 0}}, {{40, 65}, {1, 2}}, {{75, 100}, {3, 5}}},
    {{{10, 25}, {0, 0}}, {{50, 75}, {10, 25}}, {{100, 150}, {30, 50}}},
};

// Swaps the effects that the hero suffers from this injury for others.
void setEffects(M_ShangBing& injury, int value1, int value2)
{
    M_ZhuJue& zhuJue = *hero();
    const ShuXingType attribute = GetShuXing(injury.f_buwei);
    const bool isInternal = injury.f_type == ShangBingType::内伤;
    // References into the hero's row: which figures they name depends on the kind and, through the
    // body part, on the attribute.
    int& first = isInternal ? ceilingShiftOf(zhuJue, attribute) : bonusOf(zhuJue, attribute);
    int& second = isInternal ? zhuJue.f_maxold : ceilingShiftOf(zhuJue, attribute);
    // Going from -20 to -50 takes another 30 from the hero; going from -20 to 0 gives the 20 back.
    // The exchange records the new value in the same step.
    first += value1 - std::exchange(injury.f_value1, value1);
    second += value2 - std::exchange(injury.f_value2, value2);

    if (isInternal)
        HeroChanged();
    // Comes after both shifts, so that the rating sees the new attributes.
    GongLi::Count(hero());
}

// The numbers of kind and grade index `effects`, so its rows must follow the order of those enums.
// The amounts are stored as negatives.
void RandomYingXiang(M_ShangBing& injury)
{
    const auto& [first, second] = effects[int(injury.f_type)][int(injury.f_chengdu)];
    const int value1 = -randomInt(first.least, first.most + 1);
    const int value2 = -randomInt(second.least, second.most + 1);
    setEffects(injury, value1, value2);
}

// Callers make sure that the new grade exists: `hurt` runs after `canWorsen`, and `ChiYao` eases
// only above the lightest grade. The effects are rolled anew, not scaled.
void shiftGrade(M_ShangBing& injury, int grades)
{
    injury.f_chengdu = ShangBingChengDu(int(injury.f_chengdu) + grades);
    RandomYingXiang(injury);
}

void CreateMission(const Row<M_ShangBing>& injury)
{
    createQuest({.questType = QuestType::伤病, .shangBing = injury});
}

// Kind is part of the key, so one body part can carry an internal and an external injury at once.
Row<M_ShangBing> injuryAt(group spot)
{
    return M_ShangBing::FindEntity(
        [&](const M_ShangBing& injury) { return injury.f_buwei == spot.BuWei && injury.f_type == spot.Type; });
}

// An unhurt spot qualifies too; only an injury already at 致命伤 does not.
bool canWorsen(group spot)
{
    const auto injury = injuryAt(spot);
    return !injury || injury->f_chengdu < ShangBingChengDu::致命伤;
}

std::vector<group> vulnerableSpots()
{
    std::vector<group> spots;
    for (const ShangBingBuWei part : enumMembers<ShangBingBuWei>()) {
        for (const ShangBingType kind : enumMembers<ShangBingType>()) {
            if (canWorsen({part, kind}))
                spots.push_back({part, kind});
        }
    }
    return spots;
}

// Gives the line that tells the player.
QString hurt(group spot)
{
    const QString part = enumName(spot.BuWei);
    const QString kind = enumName(spot.Type);
    // A worsened injury keeps its row, its remaining term and its quest; no second quest is made.
    if (const auto old = injuryAt(spot)) {
        shiftGrade(*old, +1);
        return "你" + part + "的" + kind + "伤势加重了";
    }

    const auto injury = M_ShangBing::NewEntity();
    injury->f_name = ID::create();
    injury->f_mingcheng = part + kind;
    injury->f_buwei = spot.BuWei;
    injury->f_type = spot.Type;
    injury->f_chengdu = ShangBingChengDu::轻伤;
    injury->f_nianxian = randomInt(2, 4);
    // Needs part, kind and grade set above, since they choose the range and the figures of the
    // hero that change. The quest comes last and receives the finished injury.
    RandomYingXiang(*injury);
    CreateMission(injury);
    return "你的" + part + "受了" + kind;
}

Rows<M_ShangBing> injuriesOf(ShangBingType kind, bool isFresh)
{
    // An injury is fresh while it has years left; at zero it is permanent.
    return M_ShangBing::FindEntities(
        [&](const M_ShangBing& injury) { return injury.f_type == kind && (injury.f_nianxian > 0) == isFresh; });
}

// The stronger pills go to permanent injuries first and fall back on fresh ones of the same kind.
Rows<M_ShangBing> permanentOrElseFresh(ShangBingType kind)
{
    const auto permanent = injuriesOf(kind, false);
    return permanent.empty() ? injuriesOf(kind, true) : permanent;
}

Rows<M_ShangBing> curableBy(UseType use)
{
    switch (use) {
    case UseType::治愈新的内伤: return injuriesOf(ShangBingType::内伤, true);
    case UseType::治愈新的外伤: return injuriesOf(ShangBingType::外伤, true);
    case UseType::治愈永久内伤: return permanentOrElseFresh(ShangBingType::内伤);
    case UseType::治愈永久外伤: return permanentOrElseFresh(ShangBingType::外伤);
    default: return {};
    }
}

} // namespace

bool GetShangBing(bool notEvent)
{
    if (!chance(hero()->f_old))
        return false;
    const ShangBingType kind = pick(enumMembers<ShangBingType>());
    const group spot{pick(enumMembers<ShangBingBuWei>()), kind};

    // Read before `hurt`, which may raise the injury to the last grade and change the answer. If
    // the drawn spot is already at its worst, no other is tried and the result is false.
    const bool isHurt = canWorsen(spot);
    if (isHurt && notEvent)
        GameResult::Append(hurt(spot), ResultType::BAD);
    else if (isHurt)
        EventResult::Append(hurt(spot), ResultType::BAD);
    if (notEvent)
        DB::Save();
    return isHurt;
}

bool CanAddShangBing()
{
    return !vulnerableSpots().empty();
}

// Draws from the spots that can still worsen, so there is no roll against age. Ask
// `CanAddShangBing` first, as the list may be empty.
group AddShangBing()
{
    const group spot = pick(vulnerableSpots());
    if (canWorsen(spot))
        EventResult::Append(hurt(spot), ResultType::BAD);
    return spot;
}

void ChiYao(const Row<M_GItem>& pill)
{
    const auto injury = pick(curableBy(pill->f_usetype));
    // With nothing to cure, no line appears and the quests hear nothing.
    if (!injury)
        return;

    // Composed before the cure, which deletes the row.
    const QString subject = enumName(injury->f_buwei) + "的" + enumName(injury->f_type);
    // A pill of value 1 takes off one grade, so an internal injury of the second grade goes from a
    // loss of 40 to 65 down to one of 10 to 25. On the lightest grade, or with another value, it
    // cures.
    const bool onlyEases = pill->f_usevalue == 1.0f && injury->f_chengdu > ShangBingChengDu::轻伤;
    GameResult::Append(subject + (onlyEases ? "症状减轻了" : "治好了"), ResultType::GOOD);
    if (onlyEases)
        shiftGrade(*injury, -1);
    else
        ZhiYu(injury);
    postToQuests(QuestMsg("服用丹药"));
}

void ZhiYu(const Row<M_ShangBing>& injury)
{
    // Must precede the deletion: the row holds the amounts that are owed back to the hero.
    setEffects(*injury, 0, 0);
    injury.Delete();
}

Rows<M_ShangBing> current()
{
    return M_ShangBing::FindEntities([](const M_ShangBing& injury) { return !injury.f_iscure; });
}

QString describe(const M_ShangBing& injury)
{
    const QString attribute = enumName(GetShuXing(injury.f_buwei));
    const QString ceiling = attribute + "最大值";
    const bool isInternal = injury.f_type == ShangBingType::内伤;
    const QString term = injury.f_nianxian > 0 ? QString("%1年").arg(injury.f_nianxian) : QString("永久");

    QString line = enumName(injury.f_buwei) + ToShowString(injury.f_chengdu, injury.f_type) + "（" + term + "）：";
    // The values carry their own minus sign. Zero is left out, as with the second effect of the
    // lightest grade.
    if (injury.f_value1 != 0)
        line += (isInternal ? ceiling : attribute) + QString::number(injury.f_value1);
    if (injury.f_value2 != 0)
        line += "，" + (isInternal ? QString("寿命") : ceiling) + QString::number(injury.f_value2);
    return line;
}

void blackout(BattleType type, const QString& comeTo)
{
    ask<posts::Blackout>(type, comeTo);
}

} // namespace liunian::ShangBing
