/*
 * Turns the grade of an item, an art, a character or a title into a colour string by using the
 * grade's number as an index into a short ladder of colours. Each function for a grade brings its
 * own ladder, ordered by the enum's numbers; colourOf picks the step and GetString16 writes it
 * out. Nothing is stored between calls.
 */
#include "life/rarity_colours.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/world.h"

#include <algorithm>

namespace liunian {
namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

constexpr Rgb white{255, 255, 255};
constexpr Rgb grey{128, 128, 128};
constexpr Rgb charcoal{50, 50, 50};
constexpr Rgb darkGreen{8, 116, 0};
constexpr Rgb darkBlue{0, 92, 164};
constexpr Rgb darkPurple{91, 1, 186};
constexpr Rgb darkGold{135, 104, 10};
constexpr Rgb lightGreen{127, 181, 123};
constexpr Rgb lightBlue{156, 199, 233};
constexpr Rgb lightGold{230, 192, 78};
constexpr Rgb jade{87, 132, 84};
constexpr Rgb purple{165, 94, 239};
constexpr Rgb gold{157, 122, 17};

template <class Grade>
QString colourOf(Grade grade, std::initializer_list<Rgb> ladder)
{
    // The clamp keeps the index inside the ladder: with five steps, grade 7 takes step 4 and a
    // negative grade step 0. A ladder must hold at least one colour.
    const Rgb colour = ladder.begin()[std::clamp(int(grade), 0, int(ladder.size()) - 1)];
    return GetString16(colour.red, colour.green, colour.blue);
}

} // namespace

QString getRareColor(ItemRare rare)
{
    return colourOf(rare, {{150, 150, 150}, lightGreen, lightBlue, purple, lightGold});
}

QString getRareTextColor(ItemRare rare)
{
    return colourOf(rare, {white, lightGreen, lightBlue, {185, 143, 229}, lightGold});
}

QString LightColor(ItemRare rare)
{
    return getRareTextColor(rare);
}

QString DarkColor(ItemRare rare)
{
    return colourOf(rare, {grey, darkGreen, darkBlue, darkPurple, darkGold});
}

QString getRareColorString(ItemRare rare)
{
    return colourOf(rare, {{143, 143, 143}, jade, {69, 119, 158}, purple, gold});
}

QString DarkColor(WuGongRare rare)
{
    return colourOf(rare, {charcoal, grey, darkGreen, darkBlue, darkPurple, darkGold});
}

QString DarkColor2(WuGongRare rare)
{
    // Differs from DarkColor only in the first two steps, where charcoal and grey change places.
    return colourOf(rare, {grey, charcoal, darkGreen, darkBlue, darkPurple, darkGold});
}

QString GetColor(NPC_Rare rare)
{
    return colourOf(
        rare, {{144, 144, 144}, {120, 170, 116}, {103, 150, 187}, {151, 113, 190}, {189, 155, 53}, {173, 93, 92}});
}

QString GetColor(ChengHaoRare rare)
{
    return colourOf(rare, {jade, purple, gold});
}

QString GetString16(int red, int green, int blue)
{
    // Pads each channel to two hex digits, so 8, 116, 0 becomes #087400. Channels must lie within
    // 0 to 255, or the text changes its length.
    return QString::asprintf("#%02X%02X%02X", red, green, blue);
}

} // namespace liunian
