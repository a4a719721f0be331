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
#include "screens/shell/CunDangWindow.h"
#include "screens/shell/DecisionWindow.h"
#include "screens/shell/VandorZhuanPage.h"
#include "screens/shell/launch.h"
#include "shell/scenarios.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"
#include "year/year.h"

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

    // Chapter `number` of the story whose first chapter is `first`; the chapters' kinds follow each other.
    static Row<M_RenWu> chapter(QuestType first, int number) { return chapter(QuestType(int(first) + number - 1)); }

    // Talks to a character after a reload, with action points to spend, and takes the choices.
    static void visitAfterReload(const Row<M_Npc>& who, const QStringList& choices)
    {
        reload();
        hero()->f_xingdongli = 3;
        GameDialogue::TalkTo(who);
        for (const QString& choice : choices)
            talk::choose(choice);
        talk::listen();
    }

    // The highest level the hero may reach in an art, or -1 if the hero does not know it.
    static int capOf(const QString& art)
    {
        const auto known = M_JSWugong::FindEntity(
            [&](const M_JSWugong& row) { return row.f_juesename == heroKey && row.f_wugongname == art; });
        return known ? known->f_maxlv : -1;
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
