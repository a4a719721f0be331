// The training goal that the instructor sets a child of ten. It is advice only: joining a sect ends it, whatever the
// hero's power.

#include "dialogue/emphasis.h"
#include "frame/DS.h"
#include "life/world_update.h"
#include "persistence/DB.h"
#include "quests/story/StoryQuest.h"
#include "quests/story/storyline.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

class QZ_00 : public StoryQuest {
public:
    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        createCountdown(request, "练功", 10)->f_detail = "刻苦练功，目标在" + inJournal("20岁") + "时达到" +
                                                         inJournal(QString::number(recommendedPower(0))) + "功力。";
        DB::Save();
        DS::setEvent(DS_Event::zhuxianrenwu, Age::start);
        DS::setEvent(DS_Event::nianling, Age::start);
    }

    KindScript script() const override
    {
        return {.conversations = {"ZhuXian_00"},
                .steps = {{"first_morning", prologueMorning}, {"the_goal", prologueGoal}}};
    }

    const Keys& keys() const override
    {
        static const Keys table{{"主线00结束", &QZ_00::close}};
        return table;
    }

    void close() const { renwu().Delete(); }
};

} // namespace

ConversationStep firstMorning()
{
    return LIUNIAN_STEP(prologueMorning);
}

ConversationStep goalSet()
{
    return LIUNIAN_STEP(prologueGoal);
}

namespace {

const QuestKind<QZ_00> kind(QuestType::主线_00);

} // namespace
} // namespace liunian
