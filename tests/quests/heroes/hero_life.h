// A life of a preset hero, begun through the start scene as a player begins it, with no advert between a story and
// its fights.
#pragma once

#include "dialogue/GameDialogue.h"
#include "engine/ConversationRunner.h"
#include "engine/service.h"
#include "frame/ApplicationLayer.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/launch.h"
#include "shell/scenarios.h"
#include "shell/screens/CunDangWindow.h"
#include "shell/screens/DecisionWindow.h"
#include "shell/screens/VandorZhuanPage.h"
#include "support/GameTest.h"

namespace liunian {

class HeroLife : public GameTest {
public:
    static void relaunch()
    {
        resetServices();
        launchGame();
        setApplicationLayer(nullptr);
        Clock::drain();
    }

    static void playSlot()
    {
        StartLayer::show<CunDangWindow>(false);
        findScreen<CunDangWindow>()->play(0);
        Clock::drain();
    }

    // Saves, quits and continues.
    static void reload()
    {
        DB::Save();
        relaunch();
        playSlot();
    }

    static void begin(GameZhuJue preset)
    {
        relaunch();
        DB::SaveKey(DBKey::VDMUnlock, QStringList{enumName(preset)});
        playSlot();
        const Rows<M_VandorJuBen> listed = listedScenarios();
        findScreen<VandorZhuanPage>()->selectJuben(int(std::ranges::find(listed, scenarioOf(preset)) - listed.begin()));
        findScreen<DecisionWindow>()->confirm();
        Clock::drain();
    }

    static Row<M_RenWu> chapter(QuestType type)
    {
        return M_RenWu::FindEntity([&](const M_RenWu& row) { return row.f_questtype == type; });
    }

    // Turns the year with the chapter's term run out, so that its message comes at the year's end.
    static void runOut(QuestType type)
    {
        chapter(type)->f_qixian = 1;
        ZhuJue::NextYear2();
        Clock::drain();
    }
};

} // namespace liunian
