/*
 * Carries out the player's deeds on the screens and keeps account of the conversations that the
 * run has come to. A press, a tap, a choice or the back key first runs the look that was set, then
 * notes its step, and only then acts, so a deed that fails is already in the trace. The titles and
 * steps gathered here are never cleared, so they add up over relaunches and lives. What was never
 * opened is found by holding them against the full list of the conversations.
 */
#include "bot/hands.h"

#include "bot/front.h"
#include "bot/steps.h"
#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "engine/rich_text.h"
#include "engine/service.h"
#include "screens/dialogue/DialogPage.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/launch.h"
#include "staging/tutorials.h"

namespace liunian::bot {
namespace {

QSet<QString> openedTitles;
QString lastTitle;
// Each conversation in steps, with the steps at which it has been opened.
QMap<QString, QSet<int>> openedSteps;

// A conversation in steps takes its branch from "step" or, in a character's menu, from "mission_step".
void noteStepOpened(const QString& title)
{
    // Only values that are branches of this title count: with branches 1, 2 and 3, a step of 2 is
    // recorded and a step of 7, perhaps meant for another conversation, is not.
    const QList<int> branches = conversations().branches(title);
    for (const char* name : {"step", "mission_step"}) {
        const QVariant value = GameDialogue::variable(name);
        if (value.isValid() && branches.contains(value.toInt()))
            openedSteps[title].insert(value.toInt());
    }
}
std::function<void()> lookBeforeDeed;

void lookFirst()
{
    if (lookBeforeDeed)
        lookBeforeDeed();
}

QString nameOf(const Screen& screen)
{
    // Keeps only what follows the last "::", so that steps read without the namespace.
    return QString(screen.metaObject()->className()).section("::", -1);
}

DialogPage& conversationInFront()
{
    auto* dialogue = front().as<DialogPage>();
    if (!dialogue)
        fail("The bot has answered a conversation that is not in front");
    return *dialogue;
}

} // namespace

void lookBeforeEveryDeed(std::function<void()> look)
{
    lookBeforeDeed = std::move(look);
}

void press(Screen& screen, const char* button, const QVariantList& arguments)
{
    const QMetaObject& type = *screen.metaObject();
    // Runs from the last method to the first, so a method of the derived class is found before one
    // it inherits. Name and number of arguments decide; the types are converted later.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.name() == button && method.parameterCount() == arguments.size())
            return press(screen, method, arguments);
    }
    fail(nameOf(screen) + " has no button " + button);
}

void press(Screen& screen, const QMetaMethod& button, QVariantList arguments)
{
    lookFirst();
    QStringList shown;
    std::array<QGenericArgument, 2> passed;
    for (int i = 0; i < arguments.size(); ++i) {
        // Converted in place to the parameter's type, because invoke matches arguments by type
        // name. QGenericArgument only points at the data, so this function's own copy of the list
        // has to stay untouched until the call is over.
        arguments[i].convert(button.parameterMetaType(i));
        // There is room for two arguments; at() throws on a third.
        passed.at(size_t(i)) = QGenericArgument(arguments[i].typeName(), arguments[i].constData());
        const QPointF point = arguments[i].toPointF();
        shown << (point.isNull() ? arguments[i].toString() : QString("%1:%2").arg(point.x()).arg(point.y()));
    }
    noteStep(nameOf(screen) + '.' + button.name() + '(' + shown.join(", ") + ')');
    // Checked after the step is noted, so the trace names the button that was out of reach.
    if (!isWithinReach(screen))
        fail("The bot has pressed a button that is out of reach");
    // Places left unfilled are empty arguments, which invoke ignores.
    if (!button.invoke(&screen, passed[0], passed[1]))
        fail("The button cannot be pressed with these arguments");
}

void pressBackKey()
{
    lookFirst();
    noteStep("back key");
    stage().pressBack();
}

QStringList choices()
{
    QStringList plain;
    for (const QString& choice : conversations().choices())
        plain << toPlainText(choice);
    return plain;
}

void tapLine()
{
    lookFirst();
    noteStep(conversations().title() + ": " + toPlainText(conversations().line().text).simplified());
    conversationInFront().advance();
}

void choose(int index)
{
    lookFirst();
    // Noted before the choice is made, while the line and its choices still stand. An index out of
    // range is noted as an empty text, since value() does not assert.
    noteStep(conversations().title() + ": " + toPlainText(conversations().line().text).simplified().left(24) + " > " +
             choices().value(index));
    conversationInFront().choose(index);
}

bool choose(const QString& words)
{
    // The plain texts keep the order of the conversation's own choices, so a position found here
    // can be passed on as the index.
    const QStringList offered = choices();
    const auto found = std::ranges::find_if(offered, [&](const QString& choice) { return choice.contains(words); });
    if (found != offered.end())
        choose(int(found - offered.begin()));
    return found != offered.end();
}

void followTutorial()
{
    const QString control = GameTutor::awaitedControl();
    // With nothing to tap yet, the clock is moved on by half a second so that the tutorial can get
    // further.
    if (control.isEmpty())
        return wait(0.5);
    noteStep("tutorial: " + control);
    if (!tutorial::press(control))
        fail("The tutorial points at a control that is not there");
}

void wait(double seconds)
{
    Clock::advance(seconds);
}

void killAndRelaunch()
{
    noteStep("kill and relaunch");
    resetServices();
    launchGame();
    // Connected after the launch, to the runner in use from then on. The steps are noted on
    // entering, when the variables that pick the branch can be read.
    QObject::connect(&conversations(), &ConversationRunner::entered, [](const QString& title) {
        openedTitles << title;
        lastTitle = title;
        noteStepOpened(title);
    });
}

const QString& titleLastEntered()
{
    return lastTitle;
}

QStringList stepsNeverOpened()
{
    QStringList steps;
    for (const QString& title : conversations().titles()) {
        for (const int step : conversations().branches(title)) {
            // A title that was never entered has an empty set here, so all its steps are listed.
            // With branches 1, 2 and 3 and only 2 opened, the result holds "title:1" and
            // "title:3".
            if (!openedSteps.value(title).contains(step))
                steps << QString("%1:%2").arg(title).arg(step);
        }
    }
    return steps;
}

QStringList titlesNeverOpened()
{
    QStringList titles = conversations().titles();
    titles.removeIf([](const QString& title) { return openedTitles.contains(title); });
    return titles;
}

} // namespace liunian::bot
