/*
 * Plays dungeons for the tests by doing what the screen in front asks for. Each call of step makes
 * one move: it wins a little game or a fight, answers a talk, picks a way on the dungeon page or
 * opens that page. The little games are played through their public state, a map read before each
 * move, and can be won or lost on purpose.
 */
#include "staging/dungeons.h"

#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "life/hero.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "shell/GamePage.h"
#include "staging/fights.h"
#include "staging/talk.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"

#include <QPointer>

namespace liunian::dungeons {

Row<M_ShiJian> campRow(AffairType type)
{
    return M_ShiJian::FindEntity([&](const M_ShiJian& row) { return row.f_affairtype == type; });
}

// Needs a row of that type in the table, since the row is used at once.
Row<M_Npc> campLeader(AffairType type)
{
    return M_Npc::GetEntity(campRow(type)->f_missiontarget);
}

// Null while another page is current; step takes that as the sign to open the dungeon.
FuBenPage* page()
{
    return qobject_cast<FuBenPage*>(GamePage::current());
}

// Plays the game to its end, a move each step of the clock. A closed window is deleted on the clock's next step, so
// it is held by a pointer that knows.
void playLittleGame(LittleGameWindow& window, const std::function<void(const QVariantMap& game)>& move)
{
    const QPointer<LittleGameWindow> held(&window);
    window.startGame();
    // The pointer is asked before the window, because the reference is dead once the window is
    // deleted. The limit ends a game that would never close.
    for (int guard = 0; guard < 20000 && held && !window.isClosed(); ++guard) {
        move(window.game());
        Clock::advance(1.0 / Clock::ticksPerSecond);
    }
}

void winLittleGame(LittleGameWindow& window)
{
    playLittleGame(window, [&](const QVariantMap& game) {
        if (window.kind() == "LittleGame01") {
            const float centre = (game["zoneLeft"].toFloat() + game["zoneRight"].toFloat()) / 2;
            // For a zone from 100 to 160 the centre is 130, and the press comes with the arrow
            // between 100 and 160. The margin is fixed at 30 and does not follow the width of the
            // zone.
            if (game["canPress"].toBool() && std::abs(game["arrow"].toFloat() - centre) < 30)
                window.press(-1);
        } else if (window.kind() == "LittleGame02") {
            const QVariantList labels = game["labels"].toList();
            // Starts from the first label, so the list must not be empty.
            QVariantMap nearest = labels.first().toMap();
            for (const QVariant& label : labels) {
                if (std::abs(label.toMap()["x"].toFloat()) < std::abs(nearest["x"].toFloat()))
                    nearest = label.toMap();
            }
            // The nearest label alone decides: if it is not the wanted one, this move passes
            // without a press.
            if (std::abs(nearest["x"].toFloat()) < 20 && nearest["text"] == game["wanted"])
                window.press(-1);
        } else if (window.kind() == "LittleGame03") {
            const QVariantList buttons = game["buttons"].toList();
            // Any press may end the game, so the loop looks again before the next.
            for (int i = 0; i < int(buttons.size()) && !window.isClosed(); ++i)
                window.press(i);
        } else {
            for (int i = 0; i < 12 && !window.isClosed(); ++i)
                window.press(i);
            // The button -1 follows the twelve others in every move, even if one of them has just
            // closed the window.
            window.press(-1);
        }
    });
}

// The buttons are left alone till their time runs out.
void loseLittleGame(LittleGameWindow& window)
{
    playLittleGame(window, [&](const QVariantMap& game) {
        if (window.kind() == "LittleGame01") {
            const float centre = (game["zoneLeft"].toFloat() + game["zoneRight"].toFloat()) / 2;
            const float reach = (game["zoneRight"].toFloat() - game["zoneLeft"].toFloat()) / 2;
            // The press must miss clearly. With a zone from 100 to 160 the reach is 30, so the
            // arrow has to be more than 60 from 130: below 70 or above 190.
            if (game["canPress"].toBool() && std::abs(game["arrow"].toFloat() - centre) > reach + 30)
                window.press(-1);
        } else if (window.kind() == "LittleGame02") {
            for (const QVariant& label : game["labels"].toList()) {
                // Presses on a label near the middle that is not the wanted one, the reverse of
                // the winning move.
                if (std::abs(label.toMap()["x"].toFloat()) < 20 && label.toMap()["text"] != game["wanted"])
                    window.press(-1);
            }
        }
    });
}

void step(const std::function<QString(const QStringList&)>& answer)
{
    // The order matters: a game or a fight is settled before the talk or page that may still be
    // open behind it.
    if (LittleGameWindow* window = findScreen<LittleGameWindow>()) {
        winLittleGame(*window);
    } else if (fights::isPending()) {
        fights::win();
    } else if (GameDialogue::isShowing()) {
        const QStringList offered = talk::choices();
        // The answer may be left out or return an empty string; both mean the last choice offered.
        const QString chosen = answer && !offered.isEmpty() ? answer(offered) : QString();
        if (offered.isEmpty())
            talk::leave();
        else
            talk::choose(chosen.isEmpty() ? offered.last() : chosen);
    } else if (FuBenPage* shown = page()) {
        // The action points are refilled before each move, so a long walk cannot stall for lack of
        // them.
        hero()->f_xingdongli = 10;
        const QVariantList choices = shown->choices();
        // An open choice goes first and its first entry is taken; otherwise the last entry of the
        // page leads on.
        shown->choose(choices.isEmpty() ? shown->entries().last().toMap()["name"].toString()
                                        : choices.first().toMap()["name"].toString());
    } else {
        FuBenPage::show();
    }
}

} // namespace liunian::dungeons
