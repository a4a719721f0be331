// What the tutorials say, and at what they point.
#pragma once

#include "engine/Row.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/TutorBattlePoint.h"
#include "tables/schema/names.h"

#include <functional>

namespace liunian {

struct TutorPage {
    // What turns the page.
    enum class Turn {
        NextButton,
        Target, // A tap on the control in the spotlight.
        Game,   // Something that the player only watches.
    };

    QString words;
    Turn turn = Turn::NextButton;
    // The objectName of the control in the spotlight, if there is one.
    QString target;
    std::optional<TutorGesture> gesture;
    // Comes again once its control has been used, for as long as its step still makes it: what the page invites, the
    // player may do as often as the game allows.
    bool repeats = false;
};

// Makes its page when the turn has come, from the game as it then is. A page that would ask for the impossible, such as
// reading a manual that the hero has not got, is not made, and the tutorial passes over it.
using TutorStep = std::function<std::optional<TutorPage>()>;

std::vector<TutorStep> stepsOf(TutorListen topic);
Row<M_Npc> teacherOf(TutorListen topic);

} // namespace liunian
