#include "bot/careful/ways.h"

#include "bot/careful/habits.h"
#include "bot/steps.h"
#include "dialogue/GameDialogue.h"
#include "economy/item_cell.h"
#include "life/sects.h"
#include "life/world_update.h"
#include "screens/economy/HuoDongList.h"
#include "screens/life/ZhuJuePage.h"
#include "screens/shell/DiQuPage.h"
#include "screens/shell/GameMiddle.h"
#include "screens/shell/JiangHuPage.h"
#include "screens/shell/Top.h"
#include "shell/districts.h"
#include "shell/world_map.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian::bot {

namespace {

bool isTalking()
{
    return front().kind == Front::Conversation;
}

// Whoever spoke up may have opened a window, or led to a fight: that is handled as it always is, and the errand is
// left for the next move.
bool isOnPage()
{
    return front().kind == Front::Page;
}

// Of whoever has spoken up on the way. The last choice is the way out.
void takeLeave()
{
    for (hearOut(); isTalking(); hearOut())
        choose(int(choices().size()) - 1);
}

void showHeroPage()
{
    if (!GamePage::isShowingZhuJue())
        press(*findScreen<Top>(), "showZhuJue");
}

void travelTo(DiDian place)
{
    if (const auto* page = front().as<DiQuPage>(); page && page->place() == place)
        return;
    if (place == homeOf(hero()->f_menpai))
        return fromHeroPage("showMenPai");
    fromHeroPage("showJiangHu");
    press(expect<JiangHuPage>(), "showDiQu", {int(place)});
}

} // namespace

Screen& expect(const QMetaObject& type)
{
    Screen* screen = front().screen;
    if (!screen || !screen->metaObject()->inherits(&type))
        fail(QString("The last step should have led to ") + type.className());
    return *screen;
}

void fromHeroPage(const char* button)
{
    showHeroPage();
    press(expect<ZhuJuePage>(), button);
}

void fromBottomBar(const char* button)
{
    showHeroPage();
    press(*findScreen<GameMiddle>(), button);
}

void doActivity(const QStringList& titles)
{
    fromHeroPage("showHuoDong");
    for (const QString& title : titles) {
        auto& list = expect<HuoDongList>();
        press(list, "ClickAction", {list.indexOf(title)});
    }
}

bool isAdult()
{
    return hero()->f_old >= Age::comingOfAge || !isNormalMode();
}

bool isKindnessPunished()
{
    const SectProfile* profile = isNormalMode() ? profileOf(hero()->f_menpai) : nullptr;
    return profile && profile->side == SectSide::Evil;
}

bool hasActionPoints(int count)
{
    return hero()->f_xingdongli - pointsKeptForDuty() >= count;
}

bool canVisit(const Row<M_Npc>& npc)
{
    const DiQuInfo way = whereIs(npc);
    if (!way.area || way.area->f_islock || way.diDian == DiDian::牛家村)
        return false;
    return isAdult() || (hero()->f_old >= Age::sectLife && way.diDian == homeOf(hero()->f_menpai));
}

Rows<M_Npc> peopleWho(const std::function<bool(const M_Npc&)>& fits)
{
    return M_Npc::FindEntities([&](const M_Npc& npc) { return fits(npc) && canVisit(npc.handle()); },
                               [](const M_Npc& a, const M_Npc& b) { return a.f_gongli < b.f_gongli; });
}

void hearOut()
{
    while (isTalking() && choices().isEmpty())
        tapLine();
}

bool reply(const QString& words)
{
    hearOut();
    return isTalking() && choose(words);
}

bool arriveAt(DiDian place, const QStringList& replies)
{
    if (!isOnPage())
        return false;
    // Only a page that opens anew hears who comes up.
    if (const auto* page = front().as<DiQuPage>(); page && page->place() == place)
        showHeroPage();
    travelTo(place);
    return std::ranges::all_of(replies, reply);
}

bool visit(const Row<M_Npc>& npc, const QStringList& replies)
{
    if (!isOnPage())
        return false;
    const DiQuInfo way = whereIs(npc);
    travelTo(way.diDian);
    takeLeave();
    if (!isOnPage())
        return false;
    auto& page = expect<DiQuPage>();
    // As a player sees it: someone driven away for the year, or gone for good, is not to be met there.
    if (positionOf(way.area, page.districts()) < 0)
        return false;
    press(page, "gotoQuyu", {positionOf(way.area, page.districts())});
    // Who speaks up on arrival may do so about another matter than the one the hero came for.
    hearOut();
    const auto isOffered = [](const QString& words) {
        return isTalking() &&
               std::ranges::any_of(choices(), [&](const QString& choice) { return choice.contains(words); });
    };
    const bool isSpeakingOfIt = replies.isEmpty() || isOffered(replies.front());
    if (!isTalking() || GameDialogue::Npc() != npc || !isSpeakingOfIt) {
        takeLeave();
        if (!isOnPage() || positionOf(npc, page.people()) < 0)
            return false;
        press(page, "talk", {positionOf(npc, page.people())});
    }
    if (std::ranges::all_of(replies, reply))
        return true;
    // A conversation that has not gone as meant is left, as a player would walk away from it.
    takeLeave();
    return false;
}

} // namespace liunian::bot
