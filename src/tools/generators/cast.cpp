#include "tools/generators/cast.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/character_levels.h"
#include "life/characters.h"
#include "tables/schema/characters.h"
#include "tools/generators/NPCGongLiTest.h"
#include "tools/generators/NPCLayer.h"

#include <numeric>

namespace liunian {
namespace {

// The argument in [low, high] whose rating is nearest to `power`, for a rating that rises with its argument.
template <class Rating>
int nearestTo(int power, int low, int high, Rating rating)
{
    while (high - low > 1) {
        const int middle = std::midpoint(low, high);
        (rating(middle) < power ? low : high) = middle;
    }
    return std::abs(rating(low) - power) <= std::abs(rating(high) - power) ? low : high;
}

// The attribute average at which a character of this build, school and gear has the power.
int averageFor(const Row<M_Npc>& npc, int power)
{
    const auto weights = NPCLayer::growthWeights(npc->f_changzhangtype);
    const float weightSum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const Row<M_Npc> model = npc.Duplicate();
    const int average = nearestTo(power, NPCLayer::startingAverage, attributeCeiling, [&](int candidate) {
        for (size_t i = 0; i < weights.size(); ++i)
            (*model).*attributeColumns[i].base = roundToInt(weights[i] / weightSum * 4 * float(candidate));
        return NPCGongLiTest::measure(model, 0).gongli;
    });
    model.Delete();
    return average;
}

// Levels are whole, so the growth is bent until one of them lands on the average; but never out of the talent grade
// that the author chose, unless the character could not otherwise be this strong.
void planGrowth(M_Npc& npc, int average, int lowestLevel)
{
    constexpr int usualTalent = 650;
    constexpr int talentGrade = 100;
    const int talent = std::max(npc.f_zuizhongzhi > 0 ? npc.f_zuizhongzhi : usualTalent, average);
    const int gained = (average - NPCLayer::startingAverage) * fullyGrownLevel;
    const int level = std::max(lowestLevel, roundToInt(float(gained) / float(talent - NPCLayer::startingAverage)));

    const int gradeFloor = talent / talentGrade * talentGrade;
    const int exact = level > 0 ? NPCLayer::startingAverage + gained / level : talent;
    npc.f_zuizhongzhi = std::clamp(exact, gradeFloor, gradeFloor + talentGrade - 1);
    npc.f_chushizhi =
        NPCLayer::startingAverage + (npc.f_zuizhongzhi - NPCLayer::startingAverage) * level / fullyGrownLevel;
}

void rollPersonality(const Row<M_Npc>& npc)
{
    const M_Npc authored = *npc;
    NPCLayer editor(npc);
    editor.attrRandom();
    editor.jiyiRandom();

    for (const GrowingColumn& skill : lifeSkillColumns) {
        if (authored.*skill.value > 0) {
            editor.changeSkill(skill, authored.*skill.value - (*npc).*skill.value);
            editor.changeSkillMax(skill, NPCLayer::lifeSkillCap);
        }
    }
    editor.reCountJiYi();

    if (std::ranges::none_of(hobbies, [&](const Hobby& hobby) { return authored.*hobby.isLiked; }))
        editor.xihaoRandom();
    if (authored.f_xiayi != 0)
        npc->f_xiayi = authored.f_xiayi;
    if (authored.f_mingsheng != 0)
        npc->f_mingsheng = authored.f_mingsheng;
}

// With arts and gear settled the rating follows the attributes smoothly, so shifting them all closes the last gap.
void trimTo(const Row<M_Npc>& npc, int power)
{
    constexpr int furthestDown = -180;
    constexpr int furthestUp = 300;
    const M_Npc untrimmed = *npc;
    const auto shiftBy = [&](int shift) {
        for (const GrowingColumn& column : attributeColumns) {
            (*npc).*column.base = untrimmed.*column.base + shift;
            (*npc).*column.value = untrimmed.*column.value + shift;
        }
        GongLi::Count(npc);
        return npc->f_gongli;
    };
    shiftBy(nearestTo(power, furthestDown, furthestUp, shiftBy));
}

void takeOffGear(M_Npc& npc)
{
    npc.f_wq_uid.clear();
    npc.f_fj_uid.clear();
    npc.f_lvli_plus = npc.f_gengu_plus = npc.f_tipo_plus = npc.f_shenfa_plus = 0;
}

} // namespace

void fitToPower(const Row<M_Npc>& npc)
{
    const int power = npc->f_gongli;
    const bool livesOnMap = isResidentOrMaster(*npc);

    npc->f_dengji = GongLi::gradeOf(power);
    planGrowth(*npc, averageFor(npc, power), livesOnMap ? 1 : 0);
    rollPersonality(npc);

    NPCGongLiTest::GetZhuangBei(npc);
    NPCLayer(npc).next();
    // Fresh keys come from the clock, and the same sources must bake to the same bytes.
    for (const auto& art : artsOf(npc->f_name))
        art->f_name = npc->f_name + "_" + art->f_wugongname;

    if (livesOnMap) {
        GongLi::Count(npc);
        takeOffGear(*npc);
    } else {
        trimTo(npc, power);
    }
}

void fitCast()
{
    for (const auto& npc : M_Npc::FindEntities([](const M_Npc& it) { return it.f_gongli > 0 && it.f_lvli == 0; })) {
        // Each has dice of its own, so that adding one character does not reroll everyone after it.
        seedRandom(qChecksum(npc->f_name.toUtf8()));
        fitToPower(npc);
    }
}

} // namespace liunian
