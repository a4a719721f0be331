// All that a player can do to the game. Every deed is noted as a step, and one that is out of reach is a fault.
#pragma once

#include "engine/Screen.h"

#include <QMetaMethod>
#include <functional>

namespace liunian::bot {

// Has a look at the game before every deed below; none stops it.
void lookBeforeEveryDeed(std::function<void()> look);

// Presses the button behind that invokable: `press(bag, "showItems", {2})`.
void press(Screen& screen, const char* button, const QVariantList& arguments = {});
void press(Screen& screen, const QMetaMethod& button, QVariantList arguments);
void pressBackKey();

// The choices of the conversation in front, as plain text. There are none while a line waits to be tapped.
QStringList choices();
void tapLine();
void choose(int index);
// Takes the first choice that contains the words; false if none does.
bool choose(const QString& words);

// Taps what the tutorial points at, or waits for it to point.
void followTutorial();

void wait(double seconds);
// Ends the game without warning, as a phone may, and launches it again.
void killAndRelaunch();

// The conversations that no launch has come to so far.
QStringList titlesNeverOpened();
// The steps of the conversations in steps at which none was opened, as "title:step".
QStringList stepsNeverOpened();
// The conversation entered last: started, or played by another.
const QString& titleLastEntered();

} // namespace liunian::bot
