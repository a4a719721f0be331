/*
 * Works out what a companion's four attributes will come to at the top level, and lets seeds raise
 * that potential. The mean of the four picks a tier, which decides the seed to use, the next goal
 * and the grade. Feeding shares the gain among the attributes and turns the result back into
 * growth rates in the companion's record, from which the next feeding starts. `writeWashingOffer`
 * has to run before `usePuTiZi` is called for several seeds, because it leaves their number in
 * `putiziqty`.
 */
#include "dialogue/marrow_washing.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/introduction.h"
#include "economy/bag.h"
#include "engine/handlers.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/character_levels.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

#include <numeric>

namespace liunian {
namespace {

using namespace GameDialogue;

constexpr int topLevel = 10;

// A stage of aptitude, by the mean potential from which it begins.
struct Tier {
    int from;
    // Empty for the lowest tier, where feeding leaves the character's grade as it is.
    std::optional<NPC_Rare> grade;
    const char* seed;
    int goal;
    const char* goalName;
};

// Ordered from the highest threshold down, because the search takes the first that the mean
// reaches. Each goal below the top row is the threshold of the row above, so the two must be
// changed together.
constexpr Tier tiers[] = {
    {900, NPC_Rare::超凡, "五阶菩提子", attributeCeiling, "最高的资质"},
    {800, NPC_Rare::卓越, "四阶菩提子", 900, "超凡的资质"},
    {700, NPC_Rare::出众, "三阶菩提子", 800, "卓越的资质"},
    {600, NPC_Rare::良好, "二阶菩提子", 700, "出众的资质"},
    {0, std::nullopt, "一阶菩提子", 600, "良好的资质"},
};

Row<M_NPCXiSui> recordOf(const M_Npc& npc)
{
    return M_NPCXiSui::FindEntity([&](const M_NPCXiSui& record) { return record.f_juesename == npc.f_name; });
}

// What each of a character's four attributes will be at the top level.
class Potential {
public:
    // The order of the four attributes here must match that of the rates and of `storeRates`,
    // which pair them by index.
    explicit Potential(const M_Npc& npc) : m_bases{npc.f_lvli_0, npc.f_gengu_0, npc.f_tipo_0, npc.f_shenfa_0}
    {
        // Once a record exists its rates replace the character's own, so that repeated feedings
        // add up.
        const Row<M_NPCXiSui> record = recordOf(npc);
        const GrowthRates rates = record ? growthRatesOf(*record) : growthRatesOf(npc);
        m_rates = {rates.lvli, rates.gengu, rates.tipo, rates.shenfa};
        // A base of 30 with a rate of 4.56 gives 30 + 46 = 76.
        for (size_t i = 0; i < m_values.size(); ++i)
            m_values[i] = m_bases[i] + roundToInt(float(topLevel) * m_rates[i]);
    }

    float mean() const { return float(std::accumulate(m_values.begin(), m_values.end(), 0)) * 0.25f; }
    // A gain is shared in proportion to the rates, so one who does not grow at all cannot be helped.
    bool canRise() const { return rateSum() > 0; }

    const Tier& tier() const
    {
        // The last tier is left out of the search and is what remains when no other fits, so the
        // result always points at a tier. A mean of 699.75 still belongs to the tier from 600.
        return *std::find_if(tiers, std::end(tiers) - 1, [&](const Tier& tier) { return mean() >= float(tier.from); });
    }

    // `total` is for all four attributes together: 80 points at rates 4, 3, 2 and 1 become 32, 24,
    // 16 and 8. Call it only if `canRise()`, since it divides by the sum of the rates.
    void raise(float total)
    {
        for (size_t i = 0; i < m_values.size(); ++i)
            m_values[i] += roundToInt(m_rates[i] * total / rateSum());
        spreadOverflow(m_values);
    }

    // Reverses the constructor's sum: a value of 76 over a base of 30 is stored as 4.6, which
    // yields 76 again when read back.
    void storeRates(M_NPCXiSui& record) const
    {
        const auto rate = [this](size_t i) { return float(m_values[i] - m_bases[i]) / float(topLevel); };
        record.f_lvli_up = rate(0);
        record.f_gengu_up = rate(1);
        record.f_tipo_up = rate(2);
        record.f_shenfa_up = rate(3);
    }

private:
    // The start value must be a float, because `accumulate` sums in its type and an integer would
    // drop the fractions at each step.
    float rateSum() const { return std::accumulate(m_rates.begin(), m_rates.end(), 0.0f); }

    std::array<int, 4> m_bases;
    std::array<float, 4> m_rates{};
    std::array<int, 4> m_values{};
};

// Building a character at a level overwrites it, so this works on a copy under a new key, which is
// neither a companion nor in any area while it exists and is deleted at the end.
void estimatePowers(const Row<M_Npc>& npc, M_NPCXiSui& record)
{
    const Row<M_Npc> copy = Duplicate(npc, ID::create());
    copy->f_isteammate = false;
    copy->f_area.clear();
    // A filler for level 0, so that the index into the list is the level itself.
    record.f_gonglis = {0};
    for (int lv = 1; lv <= topLevel; ++lv)
        record.f_gonglis.push_back(CountGongLi(copy, record, lv));
    Delete(copy, true);
}

void writeRecord(const Row<M_Npc>& npc, const Potential& potential)
{
    Row<M_NPCXiSui> record = recordOf(*npc);
    if (!record) {
        record = M_NPCXiSui::NewEntity();
        record->f_name = ID::create();
        record->f_juesename = npc->f_name;
    }
    potential.storeRates(*record);
    // One level back, so that the next year's growth rebuilds the present level with the new rates.
    record->f_lv = std::max(0, npc->f_lv - 1);
    // Comes after the rates are stored, because the estimate reads them from the record.
    estimatePowers(npc, *record);
}

void regrade(const Row<M_Npc>& npc, std::optional<NPC_Rare> grade)
{
    // Characters graded 特殊 keep that grade however far their potential rises.
    if (!grade || grade == npc->f_rare || npc->f_rare == NPC_Rare::特殊)
        return;
    npc->f_rare = *grade;
    GameResult::Append(fullName(npc) + "的资质已升级为" + enumName(*grade), ResultType::GOOD);
}

// Takes 1 for one seed, and 2 for as many as the next grade needs.
void usePuTiZi(int value)
{
    const Row<M_Npc> npc = Npc();
    const int count = value < 2 ? value : variable("putiziqty").toInt();
    Potential potential(*npc);
    // Looked up before the raise, which may lift the mean into a tier that takes another seed.
    const Row<M_GItem> seed = M_GItem::GetEntity(potential.tier().seed);
    const Row<M_XingNang> stack = findStack(heroKey, seed->f_name);
    const bool canFeed = stack && stack->f_qty >= count && potential.canRise();
    setVariable("putizienough", canFeed);
    if (!canFeed)
        return;

    // A seed's value is the rise in the mean, while `raise` wants the total over four attributes:
    // 3 seeds worth 5 add 60 points, or 15 to the mean.
    potential.raise(seed->f_usevalue * float(count) * 4.0f);
    writeRecord(npc, potential);
    takeFromStack(stack, count);

    GameResult::Post(fullName(npc) + "的潜能获得了提升", ResultType::GOOD);
    // The tier is worked out again from the raised values, so this is the grade just reached.
    regrade(npc, potential.tier().grade);
    setNPCInfo(npc);
    DB::Save();
}

const Handlers handlers{{"usePuTiZi", usePuTiZi}};

} // namespace

void GameDialogue::writeWashingOffer(const M_Npc& npc)
{
    const Potential potential(npc);
    const bool canFeed = npc.f_isteammate && option()->f_diffcult >= Difficult::困难 && potential.canRise() &&
                         potential.mean() <= float(attributeCeiling - 1);
    setVariable("canxisui", canFeed);
    if (!canFeed)
        return;

    const Tier& tier = potential.tier();
    const Row<M_GItem> seed = M_GItem::GetEntity(tier.seed);
    const Row<M_XingNang> stack = findStack(heroKey, seed->f_name);
    // The number of seeds is rounded up so as to reach the goal: from a mean of 668 to 700 with
    // seeds worth 5 is 6.4, hence 7.
    SetVariables({{},
                  {{"putizi", seed->f_chnname},
                   {"putiziqty", ceilToInt((float(tier.goal) - potential.mean()) / seed->f_usevalue)},
                   {"currentputiziqty", stack ? stack->f_qty : 0},
                   {"nextzizhi", QString(tier.goalName)}}});
}

int GameDialogue::CountGongLi(const Row<M_Npc>& tempNpc, const M_NPCXiSui& xiSui, int lv)
{
    setLevel(*tempNpc, lv, growthRatesOf(xiSui));
    wearReadyMadeGear(tempNpc);
    rebuildArts(*tempNpc, ArtPreference::MostUseful);
    return GongLi::Count(tempNpc, 1.0f);
}

} // namespace liunian
