/*
 * Builds the rows of the activity menu and of its three lists, one of which is chosen by the
 * page's kind. Menu rows lead on to pages and windows, training rows ask to train an attribute,
 * and craft and gathering rows open the window of their skill. Clicks and redrawing are left to
 * HuoDongList, which asks createOptions() for new rows at each refresh, so locks and levels are
 * read afresh then.
 */
#include "screens/economy/HuoDongPage.h"

#include "economy/life_skills.h"
#include "economy/training.h"
#include "frame/GameWindow.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "life/sect_leadership.h"
#include "life/world_update.h"
#include "screens/economy/ShengchanWindow.h"
#include "screens/economy/VandorWindow.h"
#include "screens/shell/GameTutor.h"
#include "shell/GamePage.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using Options = HuoDongList::Options;
using Action = std::function<void()>;

// The reason why an activity is locked, or nothing.
QString lockedIf(bool isLocked, const QString& reason)
{
    return isLocked ? reason : QString();
}

QString lockedBelowSectLevel(int level)
{
    // For a required level of 3, a sect at 2 gets the reason with 3 in it, and a sect at 3 gets an
    // empty text, which means open.
    return lockedIf(sectInfo()->f_lv < level, QString("门派规模%1级解锁").arg(level));
}

// The lock is both the text under the title and the switch: an empty one leaves the row open, so a
// locked row must have a reason that is not empty.
HuoDongOptionParam activity(const QString& title, const QString& icon, const QString& lock, Action action)
{
    return {.title = title, .detail = lock, .icon = icon, .action = std::move(action), .interactable = lock.isEmpty()};
}

Action toPage(HuoDongType kind)
{
    return [kind] { GamePage::ShowHuoDong(kind); };
}

Action toWindow(HuoDongType kind)
{
    return [kind] { GameWindow::Show<HuoDongWindow>(kind); };
}

// For a row that a tutorial points at.
Action taught(Action action)
{
    return [action = std::move(action)] {
        // The action runs before the tutorial moves on, so the next step begins after the click
        // has done its work.
        action();
        GameTutor::Next();
    };
}

// Rows are added in the order they are shown. The first ones depend on age and on whether
// commissions are offered, the later ones on game mode, rank and sect.
Options mainMenu()
{
    using enum HuoDongType;
    // Age locks rows in normal mode only; in other modes this text is empty and they are open from
    // the start. The reason spells out 20, so it has to be kept in step with Age::comingOfAge.
    const QString ageLock = lockedIf(isNormalMode() && hero()->f_old < Age::comingOfAge, "20岁解锁");
    Options menu{activity("练功", "练功", {}, taught(toPage(练功))),
                 activity("修行", "修行", ageLock, GamePage::ShowXiuXing)};
    if (areCommissionsOffered())
        menu.push_back(activity("委托", "委托", ageLock, taught(toWindow(委托))));
    menu.push_back(activity("采集", "采集", ageLock, toPage(采集)));
    menu.push_back(activity("生产", "生产", ageLock, toPage(生产)));
    menu.push_back(activity("买卖", "买卖", ageLock, taught(toWindow(买卖))));
    menu.push_back(activity("侠客", "侠客", ageLock, [] { GameWindow::Show<VandorWindow>(); }));

    const auto seclusion = [](const QString& lock) {
        return activity("闭关", "练武", lock, taught(GamePage::ShowBiGuan));
    };
    const bool isLeader = hero()->f_diwei == DiWei::掌门;
    // Normal mode shows these three rows to everybody, locked where needed. In other modes only
    // the leader of a sect other than 江湖 sees them.
    if (isNormalMode() || (isLeader && hero()->f_menpai != MenPai::江湖)) {
        menu.push_back(activity("比武", "踢馆", lockedIf(!isLeader, "成为掌门后解锁"), toWindow(比武)));
        menu.push_back(
            activity("铭刻", "铭刻", lockedBelowSectLevel(SectLevel::engraving), taught(GamePage::ShowMingKe)));
        // Seclusion has two keys: the sect's level here, or the story in the branch below, where
        // it stands without the other two rows.
        menu.push_back(seclusion(lockedBelowSectLevel(SectLevel::seclusion)));
    } else if (option()->f_zhujue == GameZhuJue::白湘) {
        menu.push_back(seclusion(lockedIf(hero()->f_zhuxian_point < 1, "剧情解锁")));
    }
    return menu;
}

// One row for each attribute, open until the value reaches its cap. A value of 30 under a cap of
// 40 reads "30 / 40" with a progress of 0.75; at 40 the row is locked and its progress is 1.
Options training()
{
    Options rows;
    for (const ShuXingType attribute : allAttributes) {
        const int value = attributeOf(*hero(), attribute);
        const int cap = attributeCap(attribute);
        // The detail shows the figures even when the row is locked, so here it gives no reason as
        // menu rows do. The least divisor of 1 keeps a cap of 0 from dividing by zero.
        rows.push_back({.title = enumName(attribute),
                        .detail = QString("%1 / %2").arg(value).arg(cap),
                        .icon = enumName(attribute),
                        .action = taught([attribute] { ConfirmLianGong(attribute); }),
                        .interactable = value < cap,
                        .costsActionPoint = true,
                        .progress = float(value) / float(std::max(1, cap))});
    }
    return rows;
}

HuoDongOptionParam skillRow(const QString& skill, Action action)
{
    // The skill's name serves as title, as key for the party's level and as icon, so all three
    // must agree. The values are given by position and depend on the field order of
    // HuoDongOptionParam; the row stays open by default.
    return {skill, QString("队伍累计%1等级：%2级").arg(skill).arg(partyLevel(skill)), skill, std::move(action)};
}

Options crafts()
{
    Options rows;
    for (const ShengChanType craft : {ShengChanType::锻造, ShengChanType::炼丹, ShengChanType::裁缝})
        rows.push_back(skillRow(enumName(craft), [craft] { GameWindow::Show<ShengchanWindow>(craft); }));
    return rows;
}

Options gathering()
{
    Options rows;
    for (const HuoDongType kind : {HuoDongType::挖矿, HuoDongType::采药, HuoDongType::打猎})
        rows.push_back(skillRow(enumName(kind), toWindow(kind)));
    return rows;
}

// The menu of all activities, which the hero page opens. Its rows are made when it starts.
const bool isBuiltAhead = GamePage::buildAhead({&HuoDongPage::staticMetaObject, []() -> Screen* {
                                                    auto* page = new HuoDongPage(HuoDongType::活动);
                                                    // This already runs mainMenu(), which reads the
                                                    // hero, so there must be one when the page is built.
                                                    // HuoDongList::start() makes the rows again, so
                                                    // locks found here do not linger.
                                                    page->refresh();
                                                    return page;
                                                }});

} // namespace

// A kind without a list of its own opens the main menu, under that kind's name as title.
void GamePage::ShowHuoDong(HuoDongType type)
{
    open<HuoDongPage>(type);
}

QString HuoDongPage::backdrop() const
{
    switch (m_kind) {
    case HuoDongType::练功: return "Scenery/arena";
    case HuoDongType::生产: return "Scenery/forge";
    case HuoDongType::采集: return "Scenery/place/九嶷山";
    default: return "Scenery/home";
    }
}

QStringList HuoDongPage::inscription() const
{
    switch (m_kind) {
    case HuoDongType::练功: return {"冬练三九", "夏练三伏"};
    case HuoDongType::生产: return {"工欲善其事", "必先利其器"};
    case HuoDongType::采集: return {"靠山吃山", "靠水吃水"};
    default: return {"盛年不重来", "岁月不待人"};
    }
}

// The kind is fixed at construction, so a page keeps to one list for life. The cases match those
// of backdrop() and inscription(); a new list needs its case here, or it falls back to the menu.
Options HuoDongPage::createOptions()
{
    switch (m_kind) {
    case HuoDongType::练功: return training();
    case HuoDongType::生产: return crafts();
    case HuoDongType::采集: return gathering();
    default: return mainMenu();
    }
}

} // namespace liunian
