/*
 * Lets the player choose who goes into a fight beside the hero, and shows how that choice would
 * fare. The choice is held as positions in m_duiyouList, and the strengths, odds and count are
 * worked out from it on each read. SelectDuiYou changes it and refreshes; ChuZhan writes it into
 * the pending fight and loads the battle scene. Until then the pending fight is left untouched.
 */
#include "screens/battle/ChuZhanWindow.h"

#include "battle/ScenesParam.h"
#include "battle/battle_screens.h"
#include "battle/trial_fights.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "martial/JueSe.h"
#include "screens/shell/LoadScene.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Answers the ChooseCompanions post by opening this window, so the asker needs no knowledge of the
// screen.
const Answer<posts::ChooseCompanions> chooses([](int places, const SideStrength& foes) {
    GameWindow::Show<ChuZhanWindow>(places, foes);
});

QVariantMap describeFighter(const QString& name, int power, const QString& portrait, bool isSelected)
{
    return {{"name", name}, {"power", QString("%1 功力").arg(power)}, {"portrait", portrait}, {"selected", isSelected}};
}

} // namespace

// Teammates are listed strongest first, by f_gongli. Selection is by position, so the list must
// keep this order while the window lives.
ChuZhanWindow::ChuZhanWindow(int maxnum, const SideStrength& foes)
    : m_Max(maxnum), m_foes(foes),
      m_duiyouList(M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_isteammate; },
                                       [](const M_Npc& a, const M_Npc& b) { return a.f_gongli > b.f_gongli; }))
{
    // m_Max counts the hero, which leaves m_Max - 1 places to fill.
    for (const Row<M_Npc>& picked : firstPickedCompanions(m_Max - 1, isLargeFight()))
        m_selectList.append(int(std::ranges::find(m_duiyouList, picked) - m_duiyouList.begin()));
}

SideStrength ChuZhanWindow::sides() const
{
    // Companions are added to a copy; adding to m_foes itself would count them again on every
    // read.
    SideStrength sides = m_foes;
    for (const int i : m_selectList)
        sides.addOwn(m_duiyouList[i]->f_gongli, m_duiyouList[i]->f_dengji);
    return sides;
}

std::optional<TrialOutcome> ChuZhanWindow::trial() const
{
    if (!ScenesParam::battleParams())
        return std::nullopt;
    // The trial runs on a copy of the pending fight, with the present selection in place of its
    // companions and the field set to match its size.
    ScenesParam::BattleParams params = *ScenesParam::battleParams();
    params.duiYou.clear();
    params.field = isLargeFight() ? Scene::BigBattleScene : Scene::BattleScene;
    for (const int i : m_selectList)
        params.duiYou.emplace_back(m_duiyouList[i]);
    return tryOut(params);
}

QString ChuZhanWindow::strength() const
{
    const SideStrength figures = sides();
    const std::optional<TrialOutcome> odds = trial();
    // The column beside the hero is narrow: each side on a line of its own, so that no count breaks in the middle.
    return QString(figures.text()).replace(" · ", "\n") +
           (odds ? "\n" + oddsText(*odds, figures.foes, figures.own, !figures.isStronger()) : QString());
}

bool ChuZhanWindow::isOutmatched() const
{
    const std::optional<TrialOutcome> odds = trial();
    // Without a pending fight there are no odds, and the plain comparison of strengths decides.
    return odds ? odds->isLikelyLost() : sides().isStronger();
}

QVariantMap ChuZhanWindow::leader() const
{
    return describeFighter(fullName(hero()), heroPowerInFight(), heroPortrait(), true);
}

QVariantList ChuZhanWindow::describeTeammates() const
{
    // The callback is given only the row, so the position is counted alongside it; this relies on
    // listOf going through the list in order.
    int position = 0;
    return listOf(m_duiyouList, [&](const Row<M_Npc>& npc) {
        return describeFighter(fullName(npc), npc->f_gongli, portraitOf(*npc), m_selectList.contains(position++));
    });
}

QString ChuZhanWindow::qtylabel() const
{
    // The hero is counted in: two companions chosen with m_Max at 4 read 3 / 4.
    return QString("%1 / %2").arg(m_selectList.size() + 1).arg(m_Max);
}

void ChuZhanWindow::SelectDuiYou(int i)
{
    if (isClosed() || !isIndexOf(i, m_duiyouList))
        return;
    // Removal is tried before the check for a full party, so that a full party can still be
    // changed.
    if (m_selectList.contains(i))
        m_selectList.removeOne(i);
    else if (isFull())
        GameResult::Post("出战人数已满", ResultType::NORMAL);
    else
        m_selectList.append(i);
    refresh();
}

void ChuZhanWindow::ChuZhan()
{
    if (isClosed())
        return;
    std::vector<JueSe> companions;
    for (const int i : std::as_const(m_selectList))
        companions.emplace_back(m_duiyouList[i]);
    // Replaces the whole list, so companions set earlier and no longer chosen drop out.
    ScenesParam::battleParams()->duiYou = companions;

    // The flag is written for every teammate, clearing it on those left behind. A large fight
    // leaves the record of the last ordinary party as it was.
    if (!isLargeFight()) {
        for (int i = 0; isIndexOf(i, m_duiyouList); ++i)
            m_duiyouList[i]->f_lastchuzhan = m_selectList.contains(i);
    }
    // The window goes first, so that it does not cover an advert offered in place of the load.
    close();
    LoadScene::Load(isLargeFight() ? Scene::BigBattleScene : Scene::BattleScene);
}

} // namespace liunian
