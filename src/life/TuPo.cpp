/*
 * Walks through the characters and gives each ordinary one with an area its breakthrough
 * attribute, read from its growth type or, failing that, drawn from a bag of lots that lasts for
 * the whole pass.
 */
#include "life/TuPo.h"

#include "engine/random.h"
#include "life/number_tables.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"

namespace liunian::TuPo {
namespace {

// Those who favour no attribute draw lots, mostly for the two that the others seldom offer.
ShuXingType drawLot(std::vector<ShuXingType>& bag)
{
    // A full bag holds 1 + 1 + 6 + 13 = 21 lots, and drawn lots stay out, so 21 draws from a fresh
    // bag give exactly this mix.
    if (bag.empty()) {
        bag = {ShuXingType::膂力, ShuXingType::身法};
        bag.insert(bag.end(), 6, ShuXingType::根骨);
        bag.insert(bag.end(), 13, ShuXingType::体魄);
    }
    const auto lot = bag.begin() + randomInt(0, int(bag.size()));
    const ShuXingType attribute = *lot;
    bag.erase(lot);
    return attribute;
}

ShuXingType breakthroughOf(NPC_ChengZhangType growth, std::vector<ShuXingType>& bag)
{
    switch (growth) {
    case NPC_ChengZhangType::体魄:
    case NPC_ChengZhangType::体魄根骨: return ShuXingType::体魄;
    case NPC_ChengZhangType::根骨:
    case NPC_ChengZhangType::根骨膂力: return ShuXingType::根骨;
    case NPC_ChengZhangType::膂力:
    case NPC_ChengZhangType::膂力身法: return ShuXingType::膂力;
    case NPC_ChengZhangType::身法:
    case NPC_ChengZhangType::身法体魄: return ShuXingType::身法;
    default: return drawLot(bag);
    }
}

} // namespace

void Run()
{
    std::vector<ShuXingType> bag;
    M_Npc::ForEachEntity([&](M_Npc& npc) {
        if (npc.f_type != JueSeType::普通 || npc.f_area.isEmpty())
            return;
        npc.f_tupotype = breakthroughOf(npc.f_changzhangtype, bag);
        // Leaving level 2 takes GetDuiYouExp(2), so a level 3 character is given that much; level
        // 0 keeps what it has.
        if (npc.f_lv > 0)
            npc.f_exp = GetDuiYouExp(npc.f_lv - 1);
    });
}

} // namespace liunian::TuPo
