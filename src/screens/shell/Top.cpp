/*
 * Feeds the status bar straight from the hero, the options and the advert state, keeping no
 * copies, so a property is right whenever the view reads it again. The buttons open pages and
 * windows or offer adverts, and the two page buttons also move a running tutorial on.
 */
#include "screens/shell/Top.h"

#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "screens/shell/GameOption.h"
#include "screens/shell/GameTutor.h"
#include "shell/Ads.h"
#include "shell/GamePage.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr int mostActionPointsForAdvert = 8;

} // namespace

Top::Top(Screen* parent) : Screen(parent)
{
    listenToHero(*this);
}

QString Top::gold() const
{
    return ToGoldString(hero()->f_gold);
}

int Top::actionPoints() const
{
    return hero()->f_xingdongli;
}

int Top::maxActionPoints() const
{
    return hero()->f_maxxingdongli;
}

QString Top::difficulty() const
{
    return enumName(option()->f_diffcult) + "难度";
}

QString Top::portrait() const
{
    return heroPortrait();
}

bool Top::offersGold() const
{
    return Ads::OK() && Ads::IsCanShow(AdsType::银两);
}

bool Top::offersActionPoints() const
{
    return Ads::OK() && Ads::IsCanShow(AdsType::行动力);
}

void Top::showZhuJue()
{
    // Returning before Next() keeps a tap on the page already open from turning the tutorial too.
    if (GamePage::isShowingZhuJue())
        return;
    // Next() only schedules the tutorial's next page, which is thus made after the page below has
    // been opened.
    GameTutor::Next();
    GamePage::Reset();
    GamePage::ShowZhuJue();
}

void Top::showXingNang()
{
    if (GamePage::isShowingXingNang())
        return;
    GameTutor::Next();
    GamePage::ShowXingNang();
}

void Top::ShowOption()
{
    GameWindow::Show<GameOption>();
}

void Top::AdGold()
{
    // Asked again at the tap, since the offer may have lapsed after the view last read it.
    if (offersGold())
        Ads::ShowDialogue(AdsType::银两);
}

void Top::AdXingDongLi()
{
    if (!offersActionPoints())
        return;
    // The limit is fixed and does not follow maxActionPoints(): at 8 points the advert is offered,
    // at 9 only the line is posted.
    if (actionPoints() <= mostActionPointsForAdvert)
        Ads::ShowDialogue(AdsType::行动力);
    else
        GameResult::Post("当前行动力已达上限", ResultType::NORMAL);
}

} // namespace liunian
