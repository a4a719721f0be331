/*
 * Fills the shared activity list with one row for each place of cultivation, and reads the verse,
 * the experience and the steps left straight from the hero. The page keeps no state of its own.
 */
#include "screens/economy/XiuXingPage.h"

#include "economy/training.h"
#include "life/hero.h"
#include "shell/GamePage.h"
#include "tables/schema/hero.h"

namespace liunian {
namespace {

const bool isBuiltAhead = GamePage::buildAhead<XiuXingPage>();

} // namespace

void GamePage::ShowXiuXing()
{
    open<XiuXingPage>();
}

QString XiuXingPage::verse() const
{
    return GetJuZi(hero()->f_xiuxingarea);
}

int XiuXingPage::experience() const
{
    return hero()->f_wxexp;
}

QString XiuXingPage::stepsLeft() const
{
    return QString("剩余：%1次").arg(hero()->f_xiuxingqty);
}

HuoDongList::Options XiuXingPage::createOptions()
{
    Options rows;
    // The rows follow the enum's members, and a member's name serves as both title and icon. The
    // action runs after this loop has ended, so it holds place by value.
    for (const XiuXingArea place : enumMembers<XiuXingArea>()) {
        rows.push_back({.title = enumName(place),
                        .icon = enumName(place),
                        .action = [place] { XiuLian(place); },
                        .costsActionPoint = true});
    }
    return rows;
}

} // namespace liunian
