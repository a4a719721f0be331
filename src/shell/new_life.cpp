/*
 * Makes a life out of the choices of character creation. prepareSlot() renews the tables,
 * setUpNewLife() fills in the option and the hero and has DB::InitDB() build and save the world,
 * and enterLife() changes the scene. setUpAndEnterLife() runs the given setup and the change of
 * scene behind the loading cover.
 */
#include "shell/new_life.h"
#include "shell/new_game.h"

#include "engine/Clock.h"
#include "engine/Stage.h"
#include "engine/random.h"
#include "engine/rich_text.h"
#include "frame/DS.h"
#include "life/GongLi.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/zb_check.h"
#include "shell/GamePage.h"
#include "shell/meridians.h"
#include "shell/shell_screens.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/portraits.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr int shortestName = 2;
constexpr int longestName = 6;
constexpr float secondsToShowCover = 0.2f;

// Go by this table and not by the column names: f_maozi holds the 嘴巴 part, for instance, and
// f_houfa the 眼睛.
constexpr std::pair<TouXiangPartType, QString M_ZhuJue::*> lookColumns[]{
    {TouXiangPartType::武器, &M_ZhuJue::f_houbei}, {TouXiangPartType::脸型, &M_ZhuJue::f_lianshi},
    {TouXiangPartType::眉毛, &M_ZhuJue::f_meimao}, {TouXiangPartType::眼睛, &M_ZhuJue::f_houfa},
    {TouXiangPartType::嘴巴, &M_ZhuJue::f_maozi},  {TouXiangPartType::胡子, &M_ZhuJue::f_huzi},
    {TouXiangPartType::头部, &M_ZhuJue::f_qianfa}, {TouXiangPartType::衣服, &M_ZhuJue::f_yifu},
};

void giveLook(M_ZhuJue& zhuJue, const NewHero& choices)
{
    // A chosen part wins over the default. Where there is neither, the column keeps its value.
    for (const auto& [type, column] : lookColumns) {
        if (choices.look.contains(type))
            zhuJue.*column = choices.look.at(type);
        else if (const auto part = defaultPart(choices.sex, type))
            zhuJue.*column = part->f_name;
    }
}

void giveName(M_ZhuJue& zhuJue, const QString& typed)
{
    const QString name = literal(typed);
    // A rare character takes two units, which must stay together.
    const int surnameLength = M_Xing::GetEntity(name.left(2)) || name.front().isHighSurrogate() ? 2 : 1;
    // Lengths are in UTF-16 units. If M_Xing lists 欧阳, a name beginning with it is split after two
    // units; otherwise 欧 alone is the surname. The name must not be empty, since its first unit is
    // looked at.
    zhuJue.f_xing = name.left(surnameLength);
    zhuJue.f_ming = name.mid(surnameLength);
}

} // namespace

void prepareSlot(int slotid)
{
    DB::Clear();
    DB::LoadCunDang();
    // Set last, so that it lands in the option row of the renewed tables.
    option()->f_slotid = slotid;
}

QString randomHeroName(Sex sex)
{
    // Both draws need at least one row to choose from, as the results are used unchecked.
    const auto xing = pick(M_Xing::FindEntities([](const M_Xing& row) { return !row.f_name.isEmpty(); }));
    const auto ming = pick(M_Ming::FindEntities([=](const M_Ming& row) { return row.f_sex == sex; }));
    return xing->f_name + ming->f_name;
}

bool isFitHeroName(const QString& typed)
{
    // The size counts UTF-16 units, so a rare character outside the basic plane counts as two.
    return typed.size() >= shortestName && typed.size() <= longestName && !zb_check::isBan(typed);
}

Row<M_OstrelTouXiangBuWei> defaultPart(Sex sex, TouXiangPartType type)
{
    return M_OstrelTouXiangBuWei::FindEntity([=](const M_OstrelTouXiangBuWei& part) {
        return part.f_isdefault && part.f_sex == sex && part.f_type == type;
    });
}

void setUpNewLife(const NewHero& choices)
{
    DB::SaveKey(DBKey::LastNanDu, int(choices.difficulty));
    DS::setEvent(DS_Event::nandu, int(choices.difficulty));
    // Must be set before DB::InitDB(), which changes the masters on 噩梦.
    option()->f_diffcult = choices.difficulty;

    const Row<M_ZhuJue> zhuJue = hero();
    zhuJue->f_sex = choices.sex;
    giveLook(*zhuJue, choices);
    giveName(*zhuJue, choices.name);
    Meridians::bestow(*zhuJue);
    // Counted after the gifts of the meridians, so that the strength includes them.
    GongLi::Count(zhuJue);

    DB::InitDB();
    DS::setEvent(choices.sex == Sex::男 ? DS_Event::xingbie_boy : DS_Event::xingbie_girl);
}

void enterLife()
{
    // Comes before the change of scene, because MainScene::start() replays the pages.
    GamePage::Reset();
    ask<posts::LoadSceneWithoutAdvert>(Scene::MainScene);
}

void setUpAndEnterLife(Sex sex, std::function<void()> setUp)
{
    ask<posts::ShowLoadingCover>(sex);
    ask<posts::SetLoadingProgress>(0.3f);
    // The work blocks the screen, so it waits a moment in which the cover can be drawn.
    scheduleOnce(stage().scenes()->top(), secondsToShowCover, [setUp = std::move(setUp)] {
        setUp();
        enterLife();
    });
}

} // namespace liunian
