// What the careful player does once he leads a sect, besides its camps: he gives it a name of his own, and once its
// hall of seclusion stands, he shuts himself in to make an art of his own with the weapon he has mastered.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "life/sect_leadership.h"
#include "martial/self_made_art.h"
#include "screens/life/GaiMingWindow.h"
#include "screens/martial/BiGuanPage.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/sects.h"

namespace liunian::bot {

namespace {

// By the seed of the life, so that not every sect of the bot's is called the same.
const QStringList sectNames{"听涛阁", "归云庄", "铁衣门", "青崖派", "长风堂", "落雁宗", "松鹤山庄"};

bool isLeader()
{
    return hero()->f_diwei == DiWei::掌门 && hero()->f_menpai != MenPai::江湖;
}

// The words of the seclusion's choices, by the weapon and the mastery that bears it.
struct Bearer {
    BingQiType weapon;
    const char* word;
    int M_ZhuJue::*mastery;
};

constexpr Bearer bearers[]{
    {BingQiType::拳, "拳掌", &M_ZhuJue::f_quanzhang}, {BingQiType::刀, "刀法", &M_ZhuJue::f_daojian},
    {BingQiType::剑, "剑法", &M_ZhuJue::f_daojian},   {BingQiType::枪, "枪法", &M_ZhuJue::f_qiangbang},
    {BingQiType::棍, "棍法", &M_ZhuJue::f_qiangbang}, {BingQiType::暗器, "暗器", &M_ZhuJue::f_anqi},
};

// The sect's own weapon if it is mastered, or else any that is.
const char* kindToInvent()
{
    const char* kind = nullptr;
    for (const Bearer& bearer : bearers) {
        if ((*hero()).*bearer.mastery > 99 && (!kind || bearer.weapon == ownWeapon()))
            kind = bearer.word;
    }
    return kind;
}

} // namespace

bool nameTheSect(Diary& diary)
{
    if (!isLeader() || !sectInfo()->f_menpainame.isEmpty() || !canVisit(heroSteward()) || !diary.isNew("sect name"))
        return false;
    if (!visit(heroSteward(), {"更改名号"}))
        return true;
    const QString name = sectNames[int(hero()->f_menpai) % sectNames.size()];
    press(expect<GaiMingWindow>(), "confirm", {name});
    return true;
}

bool inventArt(Diary& diary)
{
    using namespace ZiChuang;
    if (!isLeader() || sectInfo()->f_lv < SectLevel::seclusion || art() || !ZiChuang::hasActionPoints() ||
        !hasRoomForArt() || !kindToInvent() || !diary.isNew("seclusion"))
        return false;
    doActivity({"闭关"});
    auto& page = expect<BiGuanPage>();
    press(page, "createWugong");
    // The points are dealt and the name drawn with the kind; the player takes them as they come.
    if (reply(kindToInvent()))
        press(page, "confirmZiChuang");
    return true;
}

} // namespace liunian::bot
