/*
 * Holds the one running event and leads it from the draw to its end. RandomEvent and begin both
 * start an event through run, which makes it the current one and lets it open. Messages then reach
 * it through ReceiveMsg, whether they come from the conversation's handler or from CancelResult.
 * Once the event reports itself finished, ReceiveMsg drops it and lets the year go on.
 */
#include "encounters/events/GameEvent.h"

#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/events/EventClass.h"
#include "encounters/events/event_draw.h"
#include "encounters/stakes.h"
#include "engine/handlers.h"
#include "engine/log.h"
#include "engine/service.h"
#include "frame/adverts.h"
#include "frame/posts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian::GameEvent {
namespace {

constexpr int battleLessonAge = 19;
constexpr int lastShelteredAge = 20;

struct Running {
    std::shared_ptr<EventClass> m_currentEvent;
};

std::shared_ptr<EventClass>& currentEvent()
{
    return service<Running>().m_currentEvent;
}

// The event is made current before Init, so that whatever Init sets off can already find it. If
// Init refuses, or the pointer is empty, the slot is cleared again and HasEvent stays false.
bool run(const std::shared_ptr<EventClass>& event)
{
    currentEvent() = event;
    if (event && event->Init())
        return true;
    currentEvent().reset();
    return false;
}

void EventMessage(const QString& message)
{
    GameDialogue::SetVariables(ReceiveMsg(EventMsg(message)));
}

void PlayEventAds()
{
    Adverts::play(AdsType::事件负面);
}

const Handlers handlers{{"EventMessage", EventMessage}, {"PlayEventAds", PlayEventAds}};

} // namespace

bool RandomEvent()
{
    // Must come before the age check below, which would turn a hero of nineteen away without the
    // lesson.
    if (isNormalMode() && hero()->f_old == battleLessonAge) {
        undrawnEvents().meet(battleLesson);
        return run(undrawnEvents().make(battleLesson));
    }
    // In normal mode the first draw comes at twenty-one. Returning before drawEvent also keeps
    // these years from raising the chance as quiet ones.
    if (isNormalMode() && hero()->f_old <= lastShelteredAge)
        return false;

    // Each kind is cast as it is weighed, and the one drawn is staged with that cast.
    std::map<Events, std::shared_ptr<EventClass>> candidates;
    std::map<Events, int> weights;
    for (const Events kind : eventKinds().kinds()) {
        candidates[kind] = eventKinds().make(kind);
        weights[kind] = candidates[kind]->GetPercent();
    }
    const std::optional<Events> kind = drawEvent(weights);
    // drawEvent has already noted the draw in the hero's row by now, but the kind counts as met
    // only if it opens as well.
    if (!kind || !run(candidates[*kind]))
        return false;
    eventKinds().meet(*kind);
    return true;
}

bool begin(Events kind)
{
    const bool isOpen = run(eventKinds().make(kind));
    if (isOpen)
        eventKinds().meet(kind);
    else
        logError("The event " + enumName(kind) + " cannot be cast this year");
    return isOpen;
}

bool HasEvent()
{
    return currentEvent() != nullptr;
}

void ClearEvent()
{
    currentEvent().reset();
}

QuestDialogueInfo ReceiveMsg(const EventMsg& msg)
{
    // A copy, so that the event outlives whatever its message sets off.
    const std::shared_ptr<EventClass> event = currentEvent();
    if (!event)
        return {};

    QuestDialogueInfo answer = event->ReceiveMsg(msg);
    if (event->isFinish()) {
        DB::disarmBackUp();
        resumeYear(ZhuJue::PromotionStep);
        ClearEvent();
    }
    return answer;
}

void CancelResult()
{
    if (!HasEvent()) {
        GameAffair::CancelResult();
        return;
    }
    // The losses go back first, because the closing message may finish the event and set the year
    // going again.
    undoLosses();
    ReceiveMsg(EventMsg(closingMessage));
    refreshHero();
}

} // namespace liunian::GameEvent
