/*
 * Builds the display name of a weapon's mastery, naming inner force by its enum name instead of
 * through GetWuYi.
 */
#include "dialogue/wording.h"

#include "life/display_texts.h"

namespace liunian {

QString masteryName(BingQiType weapon)
{
    return (weapon == BingQiType::内功 ? enumName(weapon) : GetWuYi(weapon)) + "精通";
}

} // namespace liunian
