/*
 * Derives a character from its level. setLevel computes attributes from starting values and rates;
 * their average then decides the gear grade and, through rebuildArts, how many arts are known and
 * how far. So setLevel has to come before the rest. rebuildArts lists the school as candidates,
 * marks the first weapon art and inner art, then others by preference, and adds the marked ones
 * that have a reachable level. The cultivation they bring sets the masteries.
 */
#include "life/character_levels.h"

#include "engine/numbers.h"
#include "life/attributes.h"
#include "life/characters.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace liunian {
namespace {

constexpr int mostArts = 10;
constexpr int masteryCap = 100;

// An art of the character's school, and how far the character's attributes carry it.
struct Candidate {
    Row<M_GWuGong> art;
    // Empty when the attributes reach no level, which differs from reaching level 0: an art
    // without a level is not added.
    std::optional<int> reachableLevel;
    int cultivation = 0;
    bool isChosen = false;
};

std::vector<Candidate> schoolOf(const M_Npc& npc, int average)
{
    const auto levels = M_GWeiLi::FindEntities([&](const M_GWeiLi& level) { return level.f_npcshuxing <= average; });
    const auto entries =
        M_GNPCWuGongType::FindEntities([&](const M_GNPCWuGongType& entry) { return entry.f_type == npc.f_wugongtype; });

    std::vector<Candidate> school;
    for (const auto& entry : entries) {
        Candidate candidate;
        candidate.art = M_GWuGong::GetEntity(entry->f_wugongname);
        if (!candidate.art)
            continue;
        // Each reached level of the art's grade adds its cultivation. If levels 0, 1 and 2 need
        // 300, 450 and 600 and bring 5, 7 and 9, an average of 500 reaches level 1 with 12.
        for (const auto& level : levels) {
            if (level->f_rare != candidate.art->f_rare)
                continue;
            candidate.reachableLevel = std::max(candidate.reachableLevel.value_or(0), level->f_lv);
            candidate.cultivation += level->f_npcxiuwei;
        }
        school.push_back(candidate);
    }
    return school;
}

// Everyone takes the humblest art of a kind, at level 0 if need be and the rule allows. False when the school has none.
bool chooseFoundation(std::vector<Candidate>& school, BingQiType kind, Foundation rule)
{
    Candidate* humblest = nullptr;
    for (auto& candidate : school) {
        if (candidate.art->f_type == kind && (!humblest || candidate.art->f_rare < humblest->art->f_rare))
            humblest = &candidate;
    }
    if (!humblest)
        return false;
    humblest->isChosen = true;
    if (rule == Foundation::AtLevelZero)
        humblest->reachableLevel = humblest->reachableLevel.value_or(0);
    return true;
}

void chooseFurtherArts(std::vector<Candidate>& school, int count, BingQiType weapon, ArtPreference preference)
{
    // Lower ranks are taken first, and the grade decides within a group. Under MostUseful, arts
    // with no reachable level come last, whatever their kind.
    const auto rank = [&](const Candidate* candidate) {
        const M_GWuGong& art = *candidate->art;
        if (preference == ArtPreference::Humblest)
            return std::tuple(0, art.f_rare);
        if (!candidate->reachableLevel)
            return std::tuple(3, art.f_rare);
        if (art.f_type == weapon)
            return std::tuple(0, art.f_rare);
        return std::tuple(art.f_type == BingQiType::内功 ? 1 : 2, art.f_rare);
    };

    std::vector<Candidate*> others;
    for (auto& candidate : school) {
        if (!candidate.isChosen)
            others.push_back(&candidate);
    }
    std::ranges::stable_sort(others, {}, rank);
    for (int i = 0; i < count && i < int(others.size()); ++i)
        others[size_t(i)]->isChosen = true;
}

void setMasteries(M_Npc& npc, int cultivation)
{
    const int capped = std::min(masteryCap, cultivation);
    npc.f_quanzhang = npc.f_daojian = npc.f_qiangbang = npc.f_anqi = cultivation / 3;
    npc.f_xiuwei = npc.f_neigong = capped;
    // Has to come last, as it overwrites a value set above. For a swordsman, cultivation 90 gives
    // 30 in the other weapon masteries and 90 in f_daojian, f_neigong and f_xiuwei.
    masteryOf(npc, npc.f_bingqitype) = capped;
}

int attributeSum(const M_Npc& npc)
{
    return npc.f_lvli + npc.f_gengu + npc.f_tipo + npc.f_shenfa;
}

} // namespace

void setLevel(M_Npc& npc, int lv, const GrowthRates& rates)
{
    // Counts from the starting value, not the current one, so setting a level twice adds nothing
    // and a level can also go down. A start of 100 at rate 2.4 gives 107 at level 3.
    const auto grown = [](int start, float rate, int levels) { return start + roundToInt(rate * float(levels)); };

    npc.f_lv = lv;
    npc.f_lvli = grown(npc.f_lvli_0, rates.lvli, lv);
    npc.f_gengu = grown(npc.f_gengu_0, rates.gengu, lv);
    npc.f_tipo = grown(npc.f_tipo_0, rates.tipo, lv);
    npc.f_shenfa = grown(npc.f_shenfa_0, rates.shenfa, lv);

    // Life skills are given for the level at which the character is first met, not for level 0.
    const int gained = lv - npc.f_lv_0;
    npc.f_wakuang = grown(npc.f_wakuang_0, npc.f_wakuang_up, gained);
    npc.f_caiyao = grown(npc.f_caiyao_0, npc.f_caiyao_up, gained);
    npc.f_dalie = grown(npc.f_dalie_0, npc.f_dalie_up, gained);
    npc.f_duanzao = grown(npc.f_duanzao_0, npc.f_duanzao_up, gained);
    npc.f_liandan = grown(npc.f_liandan_0, npc.f_liandan_up, gained);
    npc.f_caifeng = grown(npc.f_caifeng_0, npc.f_caifeng_up, gained);
}

int attributeAverage(const M_Npc& npc)
{
    return roundToInt(float(attributeSum(npc)) * 0.25f);
}

ItemRare gearGradeFor(int attributeAverage)
{
    constexpr int thresholds[] = {400, 550, 700, 850};
    // The number of thresholds reached is the grade: an average of 550 meets 400 and 550 and gives
    // grade 2.
    return ItemRare(std::ranges::count_if(thresholds, [&](int from) { return attributeAverage >= from; }));
}

ItemRare deservedGearGrade(const M_Npc& npc)
{
    // Integer division drops the fraction. A sum of 2199 counts as 549, grade 1, where
    // attributeAverage would round to 550, grade 2.
    return gearGradeFor(attributeSum(npc) / 4);
}

Row<M_PeiFang> deservedRecipe(const M_Npc& npc, const QString& blueprint)
{
    const ItemRare grade = deservedGearGrade(npc);
    return M_PeiFang::FindEntity(
        [&](const M_PeiFang& recipe) { return recipe.f_chanwurare == grade && recipe.f_tuzhi == blueprint; });
}

int rebuildArts(M_Npc& npc, ArtPreference preference, Foundation foundation)
{
    deleteArtsOf(npc.f_name);

    const int average = attributeAverage(npc);
    auto school = schoolOf(npc, average);
    // An average of 400 gives floor(100 / 50) + 2 = 4 places, of which the two foundation arts
    // take two; from 700 on the limit of 10 holds. A low average can bring places below zero, and
    // the foundations are still chosen.
    int places = std::min(mostArts, floorToInt(float(average - 300) / 50.0f) + 2);
    for (const BingQiType kind : {npc.f_bingqitype, BingQiType::内功}) {
        if (chooseFoundation(school, kind, foundation))
            --places;
    }
    chooseFurtherArts(school, places, npc.f_bingqitype, preference);

    int cultivation = 0;
    for (const auto& candidate : school) {
        if (!candidate.isChosen || !candidate.reachableLevel)
            continue;
        addKnownArt(npc.f_name, *candidate.art, *candidate.reachableLevel);
        cultivation += candidate.cultivation;
    }
    setMasteries(npc, cultivation);
    return cultivation;
}

} // namespace liunian
