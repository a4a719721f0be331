// The training goal that the instructor sets a child of ten. It is advice only: joining a sect ends it, whatever the
// hero's power.

#include "dialogue/emphasis.h"
#include "frame/DS.h"
#include "life/world_update.h"
#include "persistence/DB.h"
#include "quests/story/StoryQuest.h"
#include "quests/story/storyline.h"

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
                .answers = {"主线00结束"},
                .steps = {{"first_morning", prologueMorning}, {"the_goal", prologueGoal}}};
    }

    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo&) override
    {
        if (msg.message == "主线00结束")
            renwu().Delete();
    }
};

const QuestKind<QZ_00> kind(QuestType::主线_00);

} // namespace
} // namespace liunian
