// A life in full swing, and the few steps that every test of an everyday conversation takes.
#pragma once

#include "dialogue/GameDialogue.h"
#include "engine/ConversationRunner.h"
#include "engine/rich_text.h"
#include "life/hero.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"

namespace liunian {

// The empty description lets gmock word a failure from the matcher's name and argument. A
// substring is enough, so one phrase can check a long speech.
MATCHER_P(Says, words, "")
{
    return arg.contains(words);
}

class TalkTest : public GameTest {
protected:
    TalkTest() { beginLife(); }

    static Row<M_Npc> person(const QString& key) { return M_Npc::GetEntity(key); }
    static void meet(const QString& key) { GameDialogue::TalkTo(person(key)); }
    static QVariant var(const QString& name) { return GameDialogue::variable(name); }

    static void choose(const QStringList& path)
    {
        // The words are looked up in the menu that the step before left open, so their order is
        // the route.
        for (const QString& words : path)
            talk::choose(words);
    }

    static bool offers(const QString& words) { return !talk::choices().filter(words).isEmpty(); }

    static Row<M_Npc> companion(const QString& key, int intimacy = 0)
    {
        // Overwrites the bond, with 0 by default, so a test that needs another sets it here or
        // afterwards.
        person(key)->f_isteammate = true;
        person(key)->f_qinmidu = intimacy;
        return person(key);
    }
};

} // namespace liunian
