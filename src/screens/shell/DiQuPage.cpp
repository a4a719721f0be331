/*
 * Shows one place, opens a district in it and hands the people there to the dialogue. enter() sets
 * the district and empties m_people, refresh() appends whoever is new, and closeGaps() drops those
 * who have left once a talk is over. rememberedDistrict() outlives the page, which is how a page
 * built after a fight finds the district again.
 */
#include "screens/shell/DiQuPage.h"

#include "battle/grounds.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/Clock.h"
#include "engine/ConversationRunner.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "life/sects.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/JiangHuPage.h"
#include "shell/districts.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using GamePage::Arrival;

// The entry keeps copies of the place and the target, so it can build the page after this function
// has returned, with the arrival it is given then.
void openRegion(DiDian place, const DiQuPage::Target& target)
{
    GamePage::open({DiQuPage::staticMetaObject.className(),
                    [=](Arrival arrival) -> Screen* { return new DiQuPage(place, target, arrival); }});
}

// Any region shows in the same view; the sect's own is the likeliest to be visited.
const bool isBuiltAhead = GamePage::buildAhead(
    {&DiQuPage::staticMetaObject, [] { return new DiQuPage(homeOf(hero()->f_menpai), {}, Arrival::Opened); }});

// The colour of a name on its plate of ink.
QString nameColourOf(JueSeType kind)
{
    using enum JueSeType;
    // Kinds that share a colour fall through to one return; a kind not listed is white.
    switch (kind) {
    case 野怪:
    case 任务NPC红:
    case 任务互动红: return "#D54441";
    case 龙套: return "#B4B4B4";
    case 宝箱: return "#EDDE69";
    case 练功:
    case 练武:
    case 挖矿:
    case 采药:
    case 打猎:
    case 砍柴:
    case 挑水:
    case 打扫: return "#35A6F0";
    case 商人:
    case 医生:
    case 百晓生:
    case 任务NPC橙:
    case 任务互动橙:
    case 委托人:
    case 教头: return "#FFBB0B";
    default: return "#FFFFFF";
    }
}

} // namespace

void GamePage::ShowDiQu(DiDian diDian)
{
    openRegion(diDian, {});
}

void GamePage::ShowDiQuByInfo(const DiQuInfo& info)
{
    if (!current())
        return;
    Reset();
    remember(entryFor<JiangHuPage>());
    // A missing area or character becomes an empty key. Without a character, start() falls back on
    // the greeter of the district.
    openRegion(info.diDian, {info.area ? info.area->f_name : QString(), info.npc ? info.npc->f_name : QString()});
}

DiQuPage::DiQuPage(DiDian place, Target target, Arrival arrival)
    : m_place(place), m_target(std::move(target)), m_arrival(arrival)
{
    connect(&conversations(), &ConversationRunner::changed, this, &DiQuPage::conversationChanged);
    // The signal also comes while a talk is active, hence the test. Another talk may begin within
    // the 0.8 seconds, so closeGaps() asks again.
    connect(&conversations(), &ConversationRunner::changed, this, [this] {
        if (!conversations().isActive())
            scheduleOnce(this, 0.8f, [this] { closeGaps(); });
    });
}

bool DiQuPage::isInConversation() const
{
    return conversations().isActive();
}

// The remembered district goes before the target's, provided it lies in this place; one from
// elsewhere is forgotten. After a reload the district is still opened, because enter() stands
// before the test of the arrival, and just the talk is left out. If neither key gives a district,
// the page stays without one.
void DiQuPage::start()
{
    Row<M_Area> first = M_Area::GetEntity(rememberedDistrict());
    if (!first || first->f_didian != m_place) {
        rememberedDistrict().clear();
        first = M_Area::GetEntity(m_target.area);
    }
    // Sent before a district opens. A quest may answer with a talk or close the page, so both are
    // checked afterwards.
    GameQuest::ReceiveMsg(QuestMsg("进入地图", title()));

    // Nobody greets a hero who is back from a fight, nor cuts into what a quest has to say.
    if (isClosed() || !first || !enter(first) || m_arrival == Arrival::SceneReloaded)
        return;
    if (!m_target.npc.isEmpty())
        talkTo(M_Npc::GetEntity(m_target.npc));
    else if (!GameDialogue::isShowing())
        talkTo(greeterOf(*first));
}

void DiQuPage::refresh()
{
    if (m_district.isEmpty())
        m_people.clear();
    // Newcomers go to the end and nobody is removed here, so the indexes that talk() receives stay
    // valid. With A, B and C listed, B gone and D arrived, the list becomes A, B, C, D, and B is
    // drawn as a gap.
    for (const Row<M_Npc>& npc : m_district.isEmpty() ? Rows<M_Npc>() : presentIn(m_district)) {
        if (std::ranges::find(m_people, npc) == m_people.end())
            m_people.push_back(npc);
    }
    Screen::refresh();
}

void DiQuPage::closeGaps()
{
    // If a new talk has begun, the gaps wait for its end, which schedules this again. If nobody
    // has left, there is nothing to redraw.
    if (conversations().isActive() || std::ranges::all_of(m_people, [this](const auto& npc) { return isPresent(npc); }))
        return;
    std::erase_if(m_people, [this](const Row<M_Npc>& npc) { return !isPresent(npc); });
    refresh();
}

// A null row counts as absent, so talkTo() can be handed a lookup that found nothing.
bool DiQuPage::isPresent(const Row<M_Npc>& npc) const
{
    return npc && !npc->f_isescape && npc->f_area == m_district;
}

Rows<M_Area> DiQuPage::districts() const
{
    return districtsOf(m_place);
}

QString DiQuPage::title() const
{
    return enumName(m_place);
}

QVariantList DiQuPage::signs() const
{
    return listOf(districts(), [this](const Row<M_Area>& district) {
        return QVariantMap{{"key", QString(district->f_name)},
                           {"name", district->f_islock ? "??" : district->f_chnname},
                           {"isLocked", district->f_islock},
                           {"isOpen", district->f_name == m_district}};
    });
}

QString DiQuPage::scenery() const
{
    return district() ? sceneryOf(*district(), m_speaker ? &*m_speaker : nullptr) : QString();
}

QString DiQuPage::districtName() const
{
    return district() ? district()->f_chnname : QString();
}

QVariantList DiQuPage::cards() const
{
    return listOf(m_people, [this](const Row<M_Npc>& npc) {
        return QVariantMap{{"key", QString(npc->f_name)},
                           {"isGone", !isPresent(npc)},
                           {"name", fullName(npc)},
                           {"color", nameColourOf(npc->f_type)},
                           {"portrait", portraitOf(*npc)}};
    });
}

void DiQuPage::gotoQuyu(int index)
{
    const Rows<M_Area> all = districts();
    // A tap on the district already open is ignored; otherwise its people would be listed afresh
    // and the greeter would speak again.
    if (isClosed() || !isIndexOf(index, all) || all[index]->f_name == m_district)
        return;
    if (enter(all[index]))
        talkTo(greeterOf(*all[index]));
}

void DiQuPage::talk(int index)
{
    if (!isClosed() && isIndexOf(index, m_people))
        talkTo(m_people[index]);
}

// Returns false for a locked district and leaves the open one as it was, so the callers start no
// talk.
bool DiQuPage::enter(const Row<M_Area>& district)
{
    if (district->f_islock) {
        GameResult::Post("20岁后解锁", ResultType::NORMAL);
        return false;
    }
    rememberedDistrict() = m_district = district->f_name;
    // Must come before refresh(), which just appends: the people of the previous district would
    // otherwise stay on as gaps.
    m_people.clear();
    refresh();
    return true;
}

void DiQuPage::talkTo(const Row<M_Npc>& npc)
{
    if (!isPresent(npc))
        return;
    // The talk may lead to a fight, from which the hero must come back to this district.
    rememberedDistrict() = m_district;
    // Set before the refresh, because scenery() depends on the speaker.
    m_speaker = npc;
    refresh();
    GameDialogue::TalkTo(Row(npc));
    GameTutor::Next();
}

} // namespace liunian
