/*
 * Lists the scenarios for the view and starts a life from the one selected. The rows are fetched
 * once, when the page is built, so the index that the view sends back matches the order of
 * entries(). A tap on an open scenario leads to a question, and only its confirmation sets up the
 * life.
 */
#include "screens/shell/VandorZhuanPage.h"

#include "frame/DS.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "screens/shell/DecisionWindow.h"
#include "screens/shell/MoShiPage.h"
#include "shell/new_life.h"
#include "shell/scenarios.h"
#include "tables/schema/characters.h"
#include "tables/schema/progression.h"

namespace liunian {
namespace {

// Both flags are needed. A scenario that can be played but is not unlocked is neither open nor
// announced, and shows its unlock condition.
bool isOpen(const M_VandorJuBen& scenario)
{
    return scenario.f_iscanplay && scenario.f_isunlock;
}

// Replaces whatever follows the first ~ in each layer: "a~x|b" becomes "a~000000ff|b~000000ff", so
// the layers and their order stay.
QString silhouetteOf(const QString& portrait)
{
    QStringList layers;
    for (const QString& layer : portrait.split('|'))
        layers << layer.section('~', 0, 0) + "~000000ff";
    return layers.join('|');
}

QVariantMap describeScenario(const Row<M_VandorJuBen>& scenario)
{
    // Needed for locked scenarios as well, whose silhouette is made from the character's portrait.
    const Row<M_Npc> character = M_Npc::GetEntity(scenario->f_npcname);
    const bool open = isOpen(*scenario);
    return {{"isOpen", open},
            {"isAnnounced", !scenario->f_iscanplay},
            {"isClear", scenario->f_isclear},
            {"portrait", open ? portraitOf(*character) : silhouetteOf(portraitOf(*character))},
            {"name", open ? fullName(character) : "？？？"},
            {"difficulty", enumName(scenario->f_difficult) + "难度"},
            {"story", open ? "「" + scenario->f_jubenname + "」  " + QString::number(scenario->f_old) + "岁"
                           : "解锁条件：" + unlockConditionOf(*scenario)},
            {"reward",
             hasStory(*scenario) ? "首通奖励  " + QString::number(scenario->f_reward) + "真元" : "自在闯荡，不设主线"}};
}

} // namespace

VandorZhuanPage::VandorZhuanPage() : m_scenarios(listedScenarios()) {}

QVariantList VandorZhuanPage::entries() const
{
    return listOf(m_scenarios, describeScenario);
}

void VandorZhuanPage::selectJuben(int index)
{
    // The index is checked before isOpen() uses it. Locked entries and taps beneath a window do
    // nothing.
    if (!isInUse() || GameWindow::isShowing() || !isIndexOf(index, m_scenarios) || !isOpen(*m_scenarios[index]))
        return;
    const Row<M_VandorJuBen> scenario = m_scenarios[index];
    const Row<M_Npc> character = M_Npc::GetEntity(scenario->f_npcname);
    const QString question = "开始体验" + fullName(character) + "「" + scenario->f_jubenname + "」的人生吗？";
    // The answer holds its own rows and not the page, so it does not depend on the page still
    // being there.
    GameWindow::Show<DecisionWindow>(portraitOf(*character), question, "踏入江湖", [scenario, character] {
        setUpAndEnterLife(character->f_sex, [scenario] { setUpScenario(*scenario); });
        DS::setEvent(DS_Event::cishu_vandorzhuan);
    });
}

void VandorZhuanPage::leave()
{
    // Goes one page back, where the inherited leave() would close down to the title.
    StartLayer::show<MoShiPage>();
}

} // namespace liunian
