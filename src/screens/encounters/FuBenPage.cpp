/*
 * Draws the running dungeon from GameFuBen and hands the hero's taps back to it. The run lives
 * outside the page, which reads it anew for each property and keeps only whether the exit was open
 * when the page was built. Posts from the run open and leave the page through its static
 * functions. The run may be gone while the page still stands, so the readers ask for it before
 * they use it.
 */
#include "screens/encounters/FuBenPage.h"

#include "encounters/dungeons/GameFuBen.h"
#include "encounters/encounter_screens.h"
#include "engine/rich_text.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "life/side_strength.h"
#include "shell/GamePage.h"
#include "tables/schema/dungeon_runs.h"

namespace liunian {
namespace {

bool isShowing()
{
    return qobject_cast<FuBenPage*>(GamePage::current()) != nullptr;
}

// Namespace-scope objects, so the three posts are tied to the page's functions as the program
// starts, before any page exists.
const Answer<posts::ShowDungeonPage> shows(FuBenPage::show);
const Answer<posts::LeaveDungeonPage> leaves(FuBenPage::leave);
const Answer<posts::CloseDungeonPage> closes(FuBenPage::close);

} // namespace

FuBenPage::FuBenPage()
{
    // The run must be loaded before it is asked about the exit. isRunning() guards the access to
    // current().
    GameFuBen::LoadFuBen();
    m_canExit = GameFuBen::isRunning() && GameFuBen::current()->f_canexit;
    listenToHero(*this);
}

QString FuBenPage::iconOf(const QString& name)
{
    return name.isEmpty() ? QString() : "Icon/room/" + name;
}

QString FuBenPage::pictureOf(const QString& img)
{
    // Only listed names become paths: "fuben01" loses its first five characters and gives
    // "Scenery/fuben/01". An empty or unknown name gives the dusk picture.
    static const QSet<QString> pictures{"fuben01", "fuben02", "fuben03", "fuben04"};
    return pictures.contains(img) ? "Scenery/fuben/" + img.mid(5) : QString("Scenery/dusk");
}

QString FuBenPage::backdrop() const
{
    // Without a run, the empty name falls through to the dusk picture.
    const Row<M_FuBen> run = GameFuBen::current();
    return pictureOf(run ? run->f_img : QString());
}

void FuBenPage::show()
{
    if (GameFuBen::isRunning())
        GamePage::open<FuBenPage>();
}

void FuBenPage::leave()
{
    // The check matters because Back() acts on whatever page is current; without it a late post
    // would take another page away.
    if (isShowing())
        GamePage::Back();
}

void FuBenPage::close()
{
    leave();
}

QString FuBenPage::title() const
{
    return GameFuBen::isRunning() ? GameFuBen::current()->f_showname : QString();
}

QString FuBenPage::stateMarkup(int zhuangtai)
{
    // The bounds fall so: exactly 100 is blue, 61 and up green, 31 to 60 amber, 30 and below red.
    // The test for 100 must come first, since 100 is also above 60.
    const char* colour = zhuangtai == 100 ? "35A6F0" : zhuangtai > 60 ? "578454" : zhuangtai < 31 ? "A0373A" : "9D7A11";
    return QString("状态 ： <color=#%1>%2%</color>").arg(colour).arg(zhuangtai);
}

int FuBenPage::roadOf(int position, int count)
{
    // A lone entry is both first and last, so it has to be caught before either test. Three
    // entries give -1, 0 and 1.
    if (count == 1)
        return -99;
    if (position == 0)
        return -1;
    return position == count - 1 ? 1 : 0;
}

QString FuBenPage::state() const
{
    return GameFuBen::isRunning() ? stateMarkup(GameFuBen::current()->f_zhuangtai) : QString();
}

QVariantList FuBenPage::entries() const
{
    const Rows<M_FuBenRecord> log = logEntries();
    QVariantList list;
    for (int position = 0; position < int(log.size()); ++position) {
        const Row<M_FuBenRecord>& entry = log[position];
        list.append(QVariantMap{{"name", QString(entry->f_name)},
                                {"text", onPanelScale(entry->f_text)},
                                {"icon", FuBenPage::iconOf(entry->f_img)},
                                {"road", roadOf(position, int(log.size()))},
                                {"isNew", entry->f_isnew}});
    }
    return list;
}

QString FuBenPage::strengthLineOf(const M_FuBenRecord& choice)
{
    // No fight behind the choice, or no hero to measure, means no line.
    const std::optional<OfferedFight> fight = GameFuBen::fightAfter(choice);
    if (!fight || !hero())
        return {};
    const SideStrength strength = sideStrength(*fight);
    // Both values go in with a single arg call, so a percent sign in the strength text cannot be
    // taken for a placeholder. The leading newline sets the line below the choice's own text.
    return QString("\n<size=60><color=%1>%2</color></size>")
        .arg(strength.isStronger() ? "#A0373A" : "#578454", strength.text());
}

QVariantList FuBenPage::choices() const
{
    // The strength line is joined on before onPanelScale, so its size tag passes through the same
    // scaling as the choice's text.
    return listOf(choiceEntries(), [](const Row<M_FuBenRecord>& choice) {
        return QVariantMap{{"name", QString(choice->f_name)},
                           {"text", onPanelScale(choice->f_text + strengthLineOf(*choice))}};
    });
}

QString FuBenPage::goOn() const
{
    // Choices take the place of the button, so the log is looked at only when there are none. An
    // empty log has no newest entry to go on from.
    if (!choiceEntries().empty())
        return {};
    const Rows<M_FuBenRecord> log = logEntries();
    if (log.empty())
        return {};
    return log.back()->f_isfinish ? "（点击离开）" : "（点击继续）";
}

QString FuBenPage::portrait() const
{
    return heroPortrait();
}

void FuBenPage::choose(const QString& name)
{
    // A tap can arrive after the page has closed or the run has ended.
    if (isClosed() || !GameFuBen::isRunning())
        return;
    const Row<M_FuBenRecord> record = M_FuBenRecord::GetEntity(name);
    if (!record)
        return;
    // Only what the page offers: a choice, or the newest entry while there is none.
    const Rows<M_FuBenRecord> log = logEntries();
    // An entry that is not a choice passes only as the last in the log and with no choice open, so
    // a tap that names an older entry cannot step the run.
    const bool isOffered = record->f_type == FuBenRecordType::选项
                               ? true
                               : choiceEntries().empty() && !log.empty() && log.back() == record;
    if (isOffered)
        GameFuBen::NextStep(record);
    refresh();
}

void FuBenPage::exitFuBen()
{
    // m_canExit dates from the building of the page, so whether the run still exists is asked
    // again here.
    if (!isClosed() && m_canExit && GameFuBen::isRunning())
        GameFuBen::FuBenEnd(true);
}

void GamePage::ShowFuBen()
{
    FuBenPage::show();
}

} // namespace liunian
