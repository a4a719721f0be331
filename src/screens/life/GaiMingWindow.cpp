/*
 * Lets the steward's menu open a window that renames the sect. A typed name is trimmed and
 * checked; a good one closes the window, is stored and saved, and is then announced by a talk with
 * the steward.
 */
#include "screens/life/GaiMingWindow.h"

#include "engine/handlers.h"
#include "engine/rich_text.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/steward_talk.h"
#include "persistence/DB.h"
#include "persistence/zb_check.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr int shortestName = 2;
constexpr int longestName = 5;

// The steward's menu offers the renaming of the sect to its leader.
const Handlers handlers{{"showGaiMing", [] { GameWindow::Show<GaiMingWindow>(); }}};

} // namespace

QString GaiMingWindow::currentName() const
{
    return toPlainText(ToShowString(hero()->f_menpai));
}

void GaiMingWindow::confirm(const QString& typed)
{
    if (isClosed())
        return;
    const QString name = typed.trimmed();
    // Lengths from 2 to 5 pass, counted after trimming in QChar units. A refusal returns before
    // close(), so the leader can type again.
    if (zb_check::isBan(name) || name.size() < shortestName || name.size() > longestName) {
        GameResult::Post("这个名字不合礼数，请换一个。", ResultType::BAD);
        return;
    }

    close();
    // currentName() is plain text like the typed name, so the two compare directly. An unchanged
    // name ends here, with no save and no talk.
    if (name == currentName())
        return;
    // The name is set before the save, and the steward is given the stored form rather than the
    // typed one.
    sectInfo()->f_menpainame = literal(name);
    DB::Save();
    HeroChanged();
    talkWithSteward({"MenPaiGaiMing", {{"xinmenpaiming", sectInfo()->f_menpainame}}});
}

} // namespace liunian
