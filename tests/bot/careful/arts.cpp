// Which arts to learn, practise and forget. The best move for the weapon in hand and the best inner art decide a fight;
// every other art is practised for the attributes that it trains.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "economy/item_cell.h"
#include "economy/requirements.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/sects.h"
#include "martial/art_training.h"
#include "martial/self_made_art.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "screens/martial/WuGongPage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"

namespace liunian::bot {

namespace {

// Places that only an art to fight with may take.
constexpr int reservedPlaces = 2;
constexpr int lessonsPerVolume = 3;

bool canGrow(const Row<M_JSWugong>& known)
{
    return known->f_currentlv < known->f_maxlv;
}

// Whether no other art that the hero knows would be preferred to it in a fight.
bool isToFightWith(const M_GWuGong& art)
{
    if (art.f_type != ownWeapon() && art.f_type != BingQiType::内功)
        return false;
    const Row<M_JSWugong> own = heroArt(art.f_name);
    return std::ranges::none_of(heroArts(), [&](const Row<M_JSWugong>& known) {
        const WuGongRare grade = artOf(*known)->f_rare;
        return known->f_wugongtype == art.f_type && (own ? grade > art.f_rare : grade >= art.f_rare);
    });
}

int freePlaces()
{
    return hero()->f_maxwugongqty - int(heroArts().size());
}

bool isQualifiedFor(const M_GItem& manual)
{
    const Row<M_JSWugong> known = heroArt(manual.f_usestring);
    const float cap = known ? float(known->f_maxlv) : 0;
    const auto mastery = masteryRequirement(manual);
    return cap >= manual.f_usevalue3 && cap < manual.f_usevalue && (!mastery || mastery->isMet()) &&
           unmetAttributeLines(manual, {}).isEmpty();
}

// The humblest art that has nothing more to give. The hero's own invention is never given up.
Row<M_JSWugong> spentArt()
{
    Rows<M_JSWugong> spent = heroArts();
    const Row<M_GWuGong> invented = ZiChuang::art();
    std::erase_if(spent, [&](const auto& known) {
        return canGrow(known) || isToFightWith(*artOf(*known)) || (invented && known->f_wugongname == invented->f_name);
    });
    return spent.empty() ? nullptr
                         : std::ranges::min(spent, {}, [](const auto& known) { return artOf(*known)->f_rare; });
}

void openArt(const Row<M_JSWugong>& known)
{
    if (!front().as<WuGongPage>())
        fromHeroPage("showWuGong");
    auto& page = expect<WuGongPage>();
    press(page, "showWuGong", {known->f_wugongtype == BingQiType::内功});
    press(page, "showWugongWindow", {positionOf(known, page.listed())});
}

bool canAttend(const M_JiaoXue& course)
{
    if (course.f_islearn || course.f_cost * lessonsPerVolume > hero()->f_gold)
        return false;
    const auto isLearnt = [&](const M_JiaoXue& it) { return it.f_islearn && it.f_mijiname == course.f_qianzhi; };
    const Row<M_Npc> teacher = M_Npc::GetEntity(course.f_juesename);
    return (course.f_qianzhi.isEmpty() || M_JiaoXue::FindEntity(isLearnt)) && canVisit(teacher) &&
           teacher->f_type != JueSeType::委托人 && teacher->f_qinmidu >= 0 && !findStack(heroKey, course.f_mijiname);
}

} // namespace

BingQiType ownWeapon()
{
    if (const SectProfile* sect = isNormalMode() ? profileOf(hero()->f_menpai) : nullptr) {
        const QString starter(sect->starterWeapon);
        const auto isStarter = [&](const M_PeiFang& recipe) { return recipe.f_tuzhi == starter; };
        return GetBingQiType(M_PeiFang::FindEntity(isStarter)->f_chanwutype);
    }
    const Row<M_XingNang> weapon = findGear(hero()->f_wq1_uid);
    return weapon ? GetBingQiType(weapon->f_type) : BingQiType::拳;
}

bool isWorthReading(const M_GItem& manual)
{
    if (!isQualifiedFor(manual))
        return false;
    const M_GWuGong& art = *M_GWuGong::GetEntity(manual.f_usestring);
    if (heroArt(art.f_name))
        return true;
    if (isToFightWith(art))
        return freePlaces() > 0;
    return freePlaces() > reservedPlaces && art.f_rare > WuGongRare::基础 && std::ranges::none_of(heroArts(), canGrow);
}

bool needsForgettingPill()
{
    return freePlaces() <= reservedPlaces && forgettingPills() == 0 && spentArt();
}

// Experience is saved up for the arts to fight with. After those, the cheapest step comes first.
bool practiseArts(Diary&)
{
    Rows<M_JSWugong> arts = heroArts();
    std::erase_if(arts, std::not_fn(canGrow));
    if (arts.empty())
        return false;
    const Row<M_JSWugong> next = std::ranges::min(arts, {}, [](const Row<M_JSWugong>& known) {
        return std::pair(!isToFightWith(*artOf(*known)), artLevel(*known)->f_maxexp);
    });
    if (!canPractise(*next))
        return false;
    openArt(next);
    press(expect<WuGongDetailWindow>(), "xiulian");
    return true;
}

bool makeRoomForArt(Diary&)
{
    const Row<M_JSWugong> spent = freePlaces() <= reservedPlaces && forgettingPills() > 0 ? spentArt() : nullptr;
    if (!spent)
        return false;
    openArt(spent);
    press(expect<WuGongDetailWindow>(), "yiwang");
    reply("服丹遗忘");
    return true;
}

// A volume that is begun is finished; otherwise the arts to fight with come first, and then the finest.
bool takeLessons(Diary& diary)
{
    if (!hasActionPoints(lessonsPerVolume) || !diary.isNew(QString("lessons with %1 points").arg(hero()->f_xingdongli)))
        return false;
    const Rows<M_JiaoXue> courses = M_JiaoXue::FindEntities([](const M_JiaoXue& course) {
        return canAttend(course) && isWorthReading(*M_GItem::GetEntity(course.f_mijiname));
    });
    if (courses.empty())
        return false;
    const Row<M_JiaoXue> course = std::ranges::max(courses, {}, [](const Row<M_JiaoXue>& it) {
        const M_GWuGong& art = *M_GWuGong::GetEntity(M_GItem::GetEntity(it->f_mijiname)->f_usestring);
        return std::tuple(it->f_jindu > 0, isToFightWith(art), art.f_rare);
    });
    visit(M_Npc::GetEntity(course->f_juesename), {"学习武功", M_GItem::GetEntity(course->f_mijiname)->f_chnname});
    while (hasActionPoints() && reply("求教")) {
    }
    return true;
}

} // namespace liunian::bot
