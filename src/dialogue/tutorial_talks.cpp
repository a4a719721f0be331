// What the conversations of a young disciple call to start a tutorial, and to meet the first companion.

#include "dialogue/GameDialogue.h"
#include "dialogue/introduction.h"
#include "engine/handlers.h"
#include "frame/posts.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// Picks the companion by the hero's sect; a sect that is not in the table gets the default key. It
// stores nothing, so the talks below agree on the person as long as the sect stays the same.
Row<M_Npc> firstCompanion()
{
    static const QMap<MenPai, QString> keys{
        {MenPai::武当派, "谷虚"},   {MenPai::丐帮, "苏粲"},     {MenPai::逍遥派, "薛杜若"},
        {MenPai::古墓派, "陆从霜"}, {MenPai::日月神教, "王丞"}, {MenPai::五毒教, "唐绮玉"},
    };
    return M_Npc::GetEntity(keys.value(hero()->f_menpai, "清业"));
}

// The steward speaks here and only names the companion, whose own talk is opened by
// DuiYouTutorTalkStart.
void DuiYouTutorTalk()
{
    StartConversation(heroSteward(), {"DuiYouJieShao", {{"teammate", fullName(firstCompanion())}}});
}

void DuiYouTutorTalkStart()
{
    const Row<M_Npc> companion = firstCompanion();
    // The companion's details are set before the conversation that may use them is opened.
    setTutorialInfo(companion);
    StartConversation(companion, {"DuiYouTutorTalk"});
}

// Fixes the topic at compile time, which leaves a function without arguments that the handler
// table can hold.
template <TutorListen topic>
void startTutor()
{
    startTutorial(topic);
}

void StartXingNangTutor()
{
    ask<posts::ShowXingNangButton>();
    startTutorial(TutorListen::行囊);
}

// The keys are the names that conversations call, so a change of spelling here must be made there
// as well.
const Handlers handlers{
    {"StartLianGongTutor", startTutor<TutorListen::练功>},
    {"StartXingNangTutor", StartXingNangTutor},
    {"StartRenWuTutor", startTutor<TutorListen::门派任务>},
    {"StartDuiYouTutor", startTutor<TutorListen::队友>},
    {"StarZhuanQianTutor", startTutor<TutorListen::赚钱>},
    {"TutorNext", nextTutorialStep},
    {"DuiYouTutorTalk", DuiYouTutorTalk},
    {"DuiYouTutorTalkStart", DuiYouTutorTalkStart},
};

} // namespace
} // namespace liunian
