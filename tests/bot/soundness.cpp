/*
 * Tests the rows of a running life against rules that must hold between them, and ends the program
 * through fail at the first one broken. checkHero reads the hero's row alone, while checkWorld
 * goes through the bag, injuries, characters and arts and does not repeat the hero's ranges.
 * Nothing here writes to a table, so the checks leave the life as it was. Both need a living
 * hero's row, since hero() is dereferenced without a test.
 */
#include "bot/soundness.h"

#include "bot/steps.h"
#include "economy/gear_bonuses.h"
#include "economy/titles.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/sects.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"

namespace liunian::bot {
namespace {

// The opponents of a tournament, a tower floor, the alley and the year's quests are all about at once.
constexpr int mostPassersBy = 120;

// Does not return when the rule is broken, so later checks may build on earlier ones.
void require(bool holds, const char* fault, const QString& subject = {})
{
    if (!holds)
        fail(QString("Broken state: %1 %2").arg(fault, subject));
}

// Rows made in play have a number for a key.
bool isMadeInPlay(const QString& key)
{
    // Only the length and the two end characters are looked at, which tells such keys from plain
    // names.
    constexpr int shortestId = 18;
    return key.size() >= shortestId && key.front().isDigit() && key.back().isDigit();
}

// A missing owner whose key is a name is not reported; only keys made in play can be gone.
bool isGone(const QString& owner)
{
    return isMadeInPlay(owner) && !M_Npc::GetEntity(owner);
}

void checkWornGear()
{
    const QStringList worn{hero()->f_wq1_uid, hero()->f_wq2_uid, hero()->f_fj_uid};
    const Rows<M_XingNang> bag = heroItems();
    for (const QString& uid : worn) {
        const auto isThatPiece = [&](const Row<M_XingNang>& item) { return item->f_uid == uid; };
        // An empty slot passes; a filled one must match exactly one bag row, so a duplicated uid
        // fails as well as a missing one.
        require(uid.isEmpty() || std::ranges::count_if(bag, isThatPiece) == 1, "the bag lacks the worn piece", uid);
        require(uid.isEmpty() || worn.count(uid) == 1, "a piece is worn twice:", uid);
    }
    for (const Row<M_XingNang>& item : bag) {
        // An empty slot puts an empty string in the list, so without the uid test a piece that has
        // no uid would seem worn.
        require(item->f_iseuipped == (!item->f_uid.isEmpty() && worn.contains(item->f_uid)),
                "the mark of being worn is wrong on", item->f_daojuname);
    }
}

// The game keeps each bonus as a running sum, which drifts if anything is put on twice or never taken off.
void checkBonuses()
{
    const SectProfile* sect = profileOf(hero()->f_menpai);
    for (const GearBonus& columns : gearBonuses) {
        const ShuXingType attribute = columns.attribute;
        int due = titleBonus(attribute);
        for (const Row<M_XingNang>& item : heroItems()) {
            // Negative columns add nothing: a title's 5 with a worn piece forged 3 and engraved -1
            // makes 8 due, and a stored 11 is reported as +3.
            if (item->f_iseuipped)
                due += std::max(0, (*item).*columns.forged) + std::max(0, (*item).*columns.engraved);
        }
        M_ShangBing::ForEachEntity([&](const M_ShangBing& injury) {
            if (injury.f_type == ShangBingType::外伤 && GetShuXing(injury.f_buwei) == attribute)
                due += injury.f_value1;
        });
        if (sect && std::ranges::count(sect->attributes, attribute) > 0)
            due += sectInfo()->f_zengyi;
        const int drift = bonusOf(*hero(), attribute) - due;
        require(drift == 0,
                "a bonus has drifted from its sources:", enumName(attribute) + QString::asprintf(" %+d", drift));
    }
}

void checkItems()
{
    M_XingNang::ForEachEntity([](const M_XingNang& item) {
        require(item.f_qty > 0, "an empty stack of", item.f_daojuname);
        require(bool(M_GItem::GetEntity(item.f_daojuname)), "an item of the unknown kind", item.f_daojuname);
        require(!isGone(item.f_juesename), "a character who is gone still owns", item.f_daojuname);
    });
}

void checkCharacters()
{
    int passersBy = 0;
    M_Npc::ForEachEntity([&](const M_Npc& npc) {
        passersBy += isMadeInPlay(npc.f_name);
        require(npc.f_gold >= 0, "negative money of", npc.f_name);
    });
    // A count of 120 still passes, 121 fails.
    require(passersBy <= mostPassersBy, "temporary characters are piling up:", QString::number(passersBy));
    M_JSWugong::ForEachEntity([](const M_JSWugong& art) {
        require(!isGone(art.f_juesename), "an art is left of the character", art.f_juesename);
    });
}

} // namespace

void checkHero()
{
    const M_ZhuJue& zhuJue = *hero();
    require(zhuJue.f_gold >= 0, "negative money");
    require(zhuJue.f_xingdongli >= 0, "negative action points");
    require(zhuJue.f_wxexp >= 0, "negative martial experience");
    // Chivalry runs from -100 to 100, while fame below starts at 0.
    require(std::abs(zhuJue.f_xiayi) <= 100, "chivalry is off its scale");
    require(zhuJue.f_mingsheng >= 0 && zhuJue.f_mingsheng <= 100, "fame is off its scale");
}

void checkWorld()
{
    // Worn marks come first because the bonus sums rely on them: a wrong mark is then reported as
    // itself, not as drift.
    checkWornGear();
    checkBonuses();
    checkItems();
    checkCharacters();
}

} // namespace liunian::bot
