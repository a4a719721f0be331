#include "encounters/events/GameEvent.h"

#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/events/E_ZhanDouTutor.h"
#include "encounters/events/event_draw.h"
#include "encounters/stakes.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/Ads.h"

namespace liunian::GameEvent {
namespace {

constexpr int battleLessonAge = 19;
constexpr int lastShelteredAge = 20;

struct Running {
    std::shared_ptr<EventClass> _currentEvent;
};

std::shared_ptr<EventClass>& currentEvent()
{
    return service<Running>()._currentEvent;
}

void run(const std::shared_ptr<EventClass>& event)
{
    currentEvent() = event;
    event->Init();
}

std::map<Events, int> currentWeights()
{
    std::map<Events, int> weights;
    for (const auto& [kind, factory] : eventKinds())
        weights[kind] = factory.GetPercent();
    return weights;
}

void EventMessage(const QString& message)
{
    GameDialogue::SetVariables(ReceiveMsg(EventMsg(message)));
}

void PlayEventAds()
{
    Ads::SetCurrentAds(AdsType::事件负面);
    Ads::play();
}

const Handlers handlers{{"EventMessage", EventMessage}, {"PlayEventAds", PlayEventAds}};

} // namespace

bool RandomEvent()
{
    if (isNormalMode() && hero()->f_old == battleLessonAge) {
        run(std::make_shared<E_ZhanDouTutor>());
        return true;
    }
    if (isNormalMode() && hero()->f_old <= lastShelteredAge)
        return false;

    const std::optional<Events> kind = drawEvent(currentWeights());
    if (kind)
        begin(*kind);
    return kind.has_value();
}

void begin(Events kind)
{
    run(eventKinds().at(kind).GetInstance());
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
        ZhuJue::NextYearDialogue(ZhuJue::PromotionStep);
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
    undoLosses();
    ReceiveMsg(EventMsg(closingMessage));
    refreshHero();
}

} // namespace liunian::GameEvent
