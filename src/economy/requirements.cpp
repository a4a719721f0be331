/*
 * Compares what an item demands with what the hero has, and looks up how many of a pill may still
 * be taken. Attributes and mastery are separate questions: unmetAttributeLines covers only the
 * former, so a caller has to ask masteryRequirement as well.
 */
#include "economy/requirements.h"

#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/masteries.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

namespace {

// Armour goes by 内功, other equipment by its own type, and a manual by the art that its f_usestring
// names. Anything else has no discipline, and so no mastery requirement.
std::optional<BingQiType> disciplineOf(const M_GItem& item)
{
    if (item.f_type == ItemType::防具)
        return BingQiType::内功;
    if (isZhuangBei(item.f_type))
        return GetBingQiType(item.f_type);
    if (const auto art = M_GWuGong::GetEntity(item.f_usestring); art && item.f_type == ItemType::秘笈)
        return art->f_type;
    return {};
}

} // namespace

std::vector<Requirement> attributeRequirements(const M_GItem& item)
{
    M_ZhuJue& zhuJue = *hero();
    const auto ofAttribute = [&](ShuXingType attribute, int needed) {
        // Bonuses count towards the need: 25 of one's own and a bonus of 5 meet a demand for 30.
        // The cultivation below is taken as it stands.
        return Requirement{enumName(attribute), needed, attributeOf(zhuJue, attribute) + bonusOf(zhuJue, attribute)};
    };
    std::vector<Requirement> requirements{
        ofAttribute(ShuXingType::膂力, item.f_xianzhi_lvli),
        ofAttribute(ShuXingType::根骨, item.f_xianzhi_gengu),
        ofAttribute(ShuXingType::体魄, item.f_xianzhi_tipo),
        ofAttribute(ShuXingType::身法, item.f_xianzhi_shenfa),
        {"武学修为", item.f_xianzhi_xiuwei, zhuJue.f_wuxuexiuwei},
    };
    // A demand of zero or less means that the item asks nothing of that kind.
    std::erase_if(requirements, [](const Requirement& requirement) { return requirement.needed <= 0; });
    return requirements;
}

std::optional<Requirement> masteryRequirement(const M_GItem& item)
{
    const std::optional<BingQiType> discipline = disciplineOf(item);
    if (item.f_xianzhi_jingtong <= 0 || !discipline)
        return {};
    return Requirement{masteryName(*discipline), item.f_xianzhi_jingtong, masteryOf(*hero(), *discipline)};
}

QStringList unmetAttributeLines(const M_GItem& item, const QString& verb)
{
    QStringList lines;
    for (const Requirement& requirement : attributeRequirements(item)) {
        // An empty list therefore means that each attribute demand is met.
        if (!requirement.isMet())
            lines << requirement.name + "不足，无法" + verb + "。";
    }
    return lines;
}

Row<M_DanYaoCount> allowanceOf(const M_GItem& item)
{
    if (item.f_type != ItemType::丹药)
        return {};
    // Null when no row bears the pill's name, which stands for no limit.
    return M_DanYaoCount::FindEntity([&](const M_DanYaoCount& count) { return count.f_danyaoname == item.f_name; });
}

} // namespace liunian
