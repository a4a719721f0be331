// What HeroFigures.qml shows of the hero or of a character: attributes, masteries and life skills.
#pragma once

#include "engine/Screen.h"
#include "engine/rich_text.h"
#include "life/attributes.h"
#include "life/display_texts.h"
#include "tables/schema/names.h"
#include "tables/schema/sects.h"

namespace liunian {

// Joins the plain value and its bonus without adding them: 12 with a bonus of 3 reads "12+3" and
// 12 with -2 reads "12-2", the bonus in green or red. A bonus of 0 is left out, so no "+0"
// appears.
inline QString withBonus(int value, int bonus)
{
    const QString base = QString::number(value);
    return bonus == 0 ? base : base + colored(QString::asprintf("%+d", bonus), bonus > 0 ? "#578454" : "#A0373A");
}

// Someone whose sect is 江湖 gets that word alone, with neither brackets nor a rank. Others get the
// sect in brackets and then their rank in it.
template <class Person>
QString sectLine(const Person& person)
{
    const QString sect = ToShowString(person.f_menpai);
    return person.f_menpai == MenPai::江湖 ? sect : "「" + sect + "」 " + ToShowString(person.f_diwei);
}

template <class Person>
QVariantList attributeFigures(Person& person)
{
    return listOf(allAttributes, [&](ShuXingType attribute) {
        const int value = attributeOf(person, attribute);
        const int bonus = bonusOf(person, attribute);
        // The text keeps value and bonus apart, while "total" is their sum, so 12 with 3 gives a
        // total of 15.
        return QVariantMap{{"name", enumName(attribute)}, {"text", withBonus(value, bonus)}, {"total", value + bonus}};
    });
}

template <class Person>
QVariantList masteryFigures(const Person& person, int limit)
{
    using enum BingQiType;
    return listOf(std::array{拳, 剑, 枪, 暗器, 内功}, [&](BingQiType weapon) {
        const int mastery = masteryOf(person, weapon);
        // The share is mastery over limit, so 30 of 120 gives 0.25. Raising the divisor to at
        // least 1 keeps a limit of 0 from dividing by zero.
        return QVariantMap{
            {"name", weapon == 内功 ? GetWuGongType(weapon) : GetWuYi(weapon)},
            {"icon", "Icon/weapon/" + enumName(weapon)},
            {"text", QString("%1 / %2").arg(mastery).arg(limit)},
            {"share", float(mastery) / float(std::max(1, limit))},
        };
    });
}

template <class Person>
QVariantList skillFigures(const Person& person)
{
    const std::pair<const char*, int> levels[] = {
        {"挖矿", person.f_wakuang}, {"采药", person.f_caiyao},  {"打猎", person.f_dalie},
        {"锻造", person.f_duanzao}, {"炼丹", person.f_liandan}, {"裁缝", person.f_caifeng},
    };
    return listOf(levels, [](const auto& skill) {
        return QVariantMap{{"name", skill.first}, {"level", skill.second}};
    });
}

} // namespace liunian
