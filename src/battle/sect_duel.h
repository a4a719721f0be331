// The duel to which a sect's leader may challenge each rival sect once a year: three against three, against stronger
// masters after every win. Its way back from the battle is declared with the other fights.
#pragma once

namespace liunian::GameDialogue {

} // namespace liunian::GameDialogue
