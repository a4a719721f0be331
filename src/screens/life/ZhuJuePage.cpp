/*
 * Gathers the hero's figures for the view and guards the buttons that lead to the other pages.
 * Nearly everything is read from the hero and the tables at each refresh; the page itself keeps
 * only whether the arts button was lit. The buttons do nothing while the year is turning, and
 * those bound to an age also check it. locks() decides how a button looks, while the show methods
 * decide whether it works.
 */
#include "screens/life/ZhuJuePage.h"

#include "engine/ConversationRunner.h"
#include "engine/rich_text.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/ShangBing.h"
#include "life/ZhuJue.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/portraits.h"
#include "life/sect_career.h"
#include "life/sects.h"
#include "life/world_update.h"
#include "persistence/DB.h"
#include "screens/life/figures.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/HelpWindow.h"
#include "shell/Ads.h"
#include "shell/GamePage.h"
#include "shell/shell_screens.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "year/year.h"

namespace liunian {
namespace {

// The preset heroes start with the whole world open.
bool isTooYoungFor(int age)
{
    // Outside normal mode this is false for every age, so no age lock holds there.
    return isNormalMode() && hero()->f_old < age;
}

// A pupil who has read the sect's first manual need not wait for the birthday.
bool areArtsLocked()
{
    // The age asked for depends on the arts known: none means martialArts, at least one means
    // sectChoice.
    return isTooYoungFor(heroArts().empty() ? Age::martialArts : Age::sectChoice);
}

// Whether a button may do its work; a locked one tells when it opens.
bool admits(bool isLocked, int age)
{
    // The turning year is tested first, so a tap during it is refused without a message, even on a
    // locked button.
    if (ZhuJue::isTurningYear())
        return false;
    if (isLocked)
        GameResult::Post(QString("%1岁后解锁").arg(age), ResultType::NORMAL);
    return !isLocked;
}

bool admitsFrom(int age)
{
    return admits(isTooYoungFor(age), age);
}

// An open duty that lapses at the turn of the year costs contribution before the promotion is looked at.
bool couldLapseBelowTheMark(const M_ZhuJue& zhuJue)
{
    // Each open sect duty is taken off on its own. With a mark of 100 and a contribution of 110, a
    // duty worth 20 leaves 90 and counts, while one worth 10 leaves exactly 100 and does not.
    const int mark = getMaxGongXian(zhuJue.f_diwei);
    return bool(M_RenWu::FindEntity([&](const M_RenWu& quest) {
        return quest.f_valid && !quest.f_isfinish && quest.f_missiontype == MissionType::门派任务 &&
               zhuJue.f_gongxian - quest.f_rewardvalue < mark;
    }));
}

// Promotion is looked at only when the year turns, which the line says beside the contribution.
QString whenPromoted(const M_ZhuJue& zhuJue)
{
    // From this rank the way up leads through a trial, so the wording differs in both the unearned
    // and the earned case.
    const bool isTrial = zhuJue.f_diwei == DiWei::护法;
    switch (ZhuJue::promotionOutlook()) {
    case ZhuJue::PromotionOutlook::None: break;
    case ZhuJue::PromotionOutlook::Unearned: return isTrial ? "攒满过年受试炼" : "攒满过年晋升";
    case ZhuJue::PromotionOutlook::TrialRunning: return "试炼中";
    // Two independent parts: the first warns that a duty must be handed in before the year ends,
    // the second names trial or promotion. With both, the line reads 交了差过年受试炼.
    case ZhuJue::PromotionOutlook::Earned:
        return QString(couldLapseBelowTheMark(zhuJue) ? "交了差" : "") + (isTrial ? "过年受试炼" : "过年晋升");
    }
    return {};
}

QString contributionLine(const M_ZhuJue& zhuJue)
{
    // An empty line also silences the promotion note, because standing() tests for it.
    if (zhuJue.f_menpai == MenPai::江湖 || !isNormalMode())
        return {};
    if (zhuJue.f_diwei == DiWei::掌门)
        return "门派贡献：——";
    return QString("门派贡献：%1/%2").arg(zhuJue.f_gongxian).arg(getMaxGongXian(zhuJue.f_diwei));
}

} // namespace

ZhuJuePage::ZhuJuePage()
{
    // Conversations have a signal of their own, so a change in one does not make the view read all
    // the hero's figures again.
    connect(&conversations(), &ConversationRunner::changed, this, &ZhuJuePage::conversationChanged);
    listenToHero(*this);
}

bool ZhuJuePage::isInConversation() const
{
    return conversations().isActive();
}

namespace {
const Answer<posts::ShowHeroPage> heroPage([] { GamePage::open<ZhuJuePage>(); });
// Without a hero page the post has no effect. The lit state belongs to the page, so a newly built
// one starts unlit.
const Answer<posts::ShowXingNangButton> xingNangButton([] {
    if (auto* page = findScreen<ZhuJuePage>())
        page->lightArtsButton();
});
} // namespace

bool GamePage::isShowingZhuJue()
{
    return isShowing(ZhuJuePage::staticMetaObject);
}

QVariantMap ZhuJuePage::identity() const
{
    const auto zhuJue = hero();
    // lifeSpent is a share of the whole life: 20 of 80 years gives 0.25. The lower bound of 1
    // keeps a zero lifespan out of the division.
    return {
        {"name", fullName(zhuJue)},
        {"title", zhuJue->f_chenghao},
        {"portrait", heroPortrait()},
        {"home", enumName(homeOf(zhuJue->f_menpai))},
        {"emblem", "Texture/fengge/" + enumName(zhuJue->f_menpai)},
        {"power", QString("%1 功力").arg(heroPowerInHand())},
        {"sect", sectLine(*zhuJue)},
        {"age", QString("年龄：%1 / %2 岁").arg(zhuJue->f_old).arg(zhuJue->f_maxold)},
        {"lifeSpent", float(zhuJue->f_old) / float(std::max(1, zhuJue->f_maxold))},
    };
}

QVariantMap ZhuJuePage::standing() const
{
    const auto zhuJue = hero();
    // Both sides are cast because whole numbers would drop the fraction: 30 of 120 is 0.25, not 0.
    // The leader of a sect has no next rank, so the value is replaced by a full 1.0 below.
    const float promotion = float(zhuJue->f_gongxian) / float(getMaxGongXian(zhuJue->f_diwei));
    return {
        {"fame", QString("名声：%1").arg(zhuJue->f_mingsheng)},
        {"chivalry", QString("侠义：%1").arg(zhuJue->f_xiayi)},
        {"contribution", contributionLine(*zhuJue)},
        {"whenPromoted", contributionLine(*zhuJue).isEmpty() ? QString() : whenPromoted(*zhuJue)},
        {"promotion", zhuJue->f_diwei == DiWei::掌门 ? 1.0f : promotion},
    };
}

QVariantList ZhuJuePage::attributes() const
{
    return attributeFigures(*hero());
}

int ZhuJuePage::cultivation() const
{
    return hero()->f_wuxuexiuwei;
}

QVariantList ZhuJuePage::masteries() const
{
    return masteryFigures(*hero(), cultivation());
}

QVariantList ZhuJuePage::skills() const
{
    return skillFigures(*hero());
}

QVariantList ZhuJuePage::health() const
{
    QVariantList groups;
    // The outer loop fixes the order of the headings, whatever order the injuries were received
    // in. A kind without injuries gets no heading.
    for (const ShangBingType kind : {ShangBingType::外伤, ShangBingType::内伤}) {
        QStringList lines;
        for (const auto& injury : ShangBing::current()) {
            if (injury->f_type == kind)
                lines << ShangBing::describe(*injury);
        }
        if (!lines.isEmpty())
            groups << QVariantMap{{"kind", enumName(kind)}, {"lines", lines.join('\n')}};
    }
    // The list is never empty: a healthy hero gets one group with a heading and no lines.
    if (groups.isEmpty())
        groups << QVariantMap{{"kind", "身体健康"}, {"lines", ""}};
    return groups;
}

QVariantMap ZhuJuePage::locks() const
{
    // A lit arts button only looks open; areArtsLocked() does not read m_isArtsButtonLit and still
    // judges the tap.
    return {
        {"arts", isTooYoungFor(Age::martialArts) && heroArts().empty() && !m_isArtsButtonLit},
        {"sect", isTooYoungFor(Age::sectLife)},
        {"world", isTooYoungFor(Age::comingOfAge)},
        {"team", isTooYoungFor(Age::comingOfAge)},
    };
}

bool ZhuJuePage::hasSectButton() const
{
    // In the other modes the button needs a hero who belongs to a sect.
    return isNormalMode() || hero()->f_menpai != MenPai::江湖;
}

bool ZhuJuePage::hasNewItems() const
{
    return std::ranges::any_of(heroItems(), [](const Row<M_XingNang>& item) { return item->f_redpoint; });
}

bool ZhuJuePage::offersPill() const
{
    // The offer needs all three: the age, advertisements that are ready, and this kind being
    // allowed now.
    return hero()->f_old >= Age::martialArts && Ads::OK() && Ads::IsCanShow(AdsType::丹药);
}

bool ZhuJuePage::isPillOfferNew() const
{
    // Stays new until AdDanYao() sets the option.
    return offersPill() && !option()->f_click_dyad;
}

void ZhuJuePage::lightArtsButton()
{
    m_isArtsButtonLit = true;
    refresh();
}

void ZhuJuePage::showXingNang()
{
    // Returning here also keeps the tutorial from moving on when no page was opened.
    if (ZhuJue::isTurningYear())
        return;
    GamePage::ShowXingNang();
    GameTutor::Next();
}

void ZhuJuePage::showWuGong()
{
    // The tutorial advances only past this check, so a locked button leaves it on the same step.
    if (!admits(areArtsLocked(), Age::martialArts))
        return;
    GamePage::ShowWuGong();
    GameTutor::Next();
}

void ZhuJuePage::showHuoDong()
{
    if (ZhuJue::isTurningYear())
        return;
    GamePage::ShowHuoDong(HuoDongType::活动);
    GameTutor::Next();
}

void ZhuJuePage::showMenPai()
{
    if (!admitsFrom(Age::sectLife))
        return;
    // Here the tutorial moves on before the page opens, while showXingNang() and showWuGong() open
    // the page first.
    GameTutor::Next();
    GamePage::ShowDiQu(homeOf(hero()->f_menpai));
}

void ZhuJuePage::showJiangHu()
{
    // This button has no step in the tutorial to advance.
    if (admitsFrom(Age::comingOfAge))
        GamePage::ShowDaDiTu();
}

void ZhuJuePage::showDuiYou()
{
    if (!admitsFrom(Age::comingOfAge))
        return;
    GamePage::ShowDuiYou();
    GameTutor::Next();
}

void ZhuJuePage::showHelp()
{
    if (!ZhuJue::isTurningYear())
        GameWindow::Show<HelpWindow>(HelpType::属性);
}

void ZhuJuePage::AdDanYao()
{
    // The offer is checked again, as it may have lapsed since the button was drawn.
    if (ZhuJue::isTurningYear() || !offersPill())
        return;
    // The tap is marked and saved before the dialogue opens, so the offer stops being new whatever
    // the player answers there.
    option()->f_click_dyad = true;
    DB::Save();
    refresh();
    Ads::ShowDialogue(AdsType::丹药);
}

} // namespace liunian
