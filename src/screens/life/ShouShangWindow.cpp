/*
 * Answers the blackout post with a window that takes no input, waits for a fixed time and then
 * closes itself. The battle type kept in m_battleInfo decides which story receives the message and
 * goes on.
 */
#include "screens/life/ShouShangWindow.h"

#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/events/GameEvent.h"
#include "engine/Clock.h"
#include "frame/GameWindow.h"
#include "frame/posts.h"
#include "life/ShangBing.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// There is no opponent to name, hence the null; comeTo is the message the story waits for.
const Answer<posts::Blackout> blacksOut([](BattleType type, const QString& comeTo) {
    GameWindow::Show<ShouShangWindow>(ScenesParam::BattleInfo(type, nullptr, comeTo));
});

// A moment longer than the view takes to fade out and in again.
constexpr float blackoutSeconds = 11.5f;

} // namespace

void ShouShangWindow::start()
{
    // This timer is the only thing here that ends the blackout, so a longer fade in the view needs
    // a longer blackoutSeconds.
    scheduleOnce(this, blackoutSeconds, [this] { Finish(); });
}

void ShouShangWindow::Finish()
{
    // m_battleInfo is still read below, so close() must not destroy the window on the spot.
    close();
    const QuestMsg message(m_battleInfo.npc, m_battleInfo.missionMsg);
    // An event message goes to GameEvent while it has an event, otherwise to GameAffair. Other
    // battle types just close the window.
    if (m_battleInfo.type == BattleType::副本)
        GameFuBen::PlayBack(EventMsg(message.message, true));
    else if (m_battleInfo.type == BattleType::任务)
        GameQuest::ReceiveMsg(message);
    else if (m_battleInfo.type == BattleType::事件 && GameEvent::HasEvent())
        GameEvent::ReceiveMsg(EventMsg(message.message));
    else if (m_battleInfo.type == BattleType::事件)
        GameAffair::ReceiveMsg(message);
}

} // namespace liunian
