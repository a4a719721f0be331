// The careful player's way around the game: the taps that lead to a page or a person, and through a talk.
#pragma once

#include "bot/front.h"
#include "bot/hands.h"
#include "life/hero.h"
#include "shell/GamePage.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian::bot {

// The screen in front, which has to be of that class.
Screen& expect(const QMetaObject& type);
template <class T>
T& expect()
{
    return static_cast<T&>(expect(T::staticMetaObject));
}

// Presses a button of the hero page, or of the bar below it.
void fromHeroPage(const char* button);
void fromBottomBar(const char* button);
// Goes down the lists of activities, by the titles of their rows.
void doActivity(const QStringList& titles);

bool isAdult();
// A cult takes contribution for every good deed: its members keep their hands dirty.
bool isKindnessPunished();
bool hasActionPoints(int count = 1);
bool canVisit(const Row<M_Npc>& npc);
// Of those who can be visited; the weakest first.
Rows<M_Npc> peopleWho(const std::function<bool(const M_Npc&)>& fits);

// Hears the lines out, and takes the choice that contains the words. False if there is none.
bool reply(const QString& words);
// Walks up to a character and gives the replies in turn. False if the character is not to be met there, or a reply
// was not on offer.
bool visit(const Row<M_Npc>& npc, const QStringList& replies);
// Opens a place's page and gives the replies in turn to whoever speaks up there. False if a reply was not on offer.
bool arriveAt(DiDian place, const QStringList& replies);
void hearOut();

} // namespace liunian::bot
