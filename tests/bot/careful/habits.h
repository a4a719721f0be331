// The habits of the careful player. Each looks at the tables, and either does one thing about what it sees and returns
// true, or returns false without having touched anything. It may leave a conversation or a fight for the player to end.
#pragma once

#include "engine/Screen.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"

namespace liunian::bot {

// What has been tried this year, so that an errand that came to nothing is not run again and again.
class Diary {
public:
    // True once a year for each errand.
    bool isNew(const QString& errand);

    // Leanings that some players have, for all their life.
    bool likesGathering = false;
    bool likesErrands = false;
    // Who has said that he would join, were there room in the party.
    QString willing;

private:
    int m_age = 0;
    QSet<QString> m_errands;
};

// belongings.cpp
bool claimGoals(Diary&);
// Uses or wears a piece from the bag, as the bag page does it.
void useFromBag(const Row<M_XingNang>& item);
bool useWhatHelps(Diary&);
bool wearTheBest(Diary&);
// How much a piece would add to what is worn; nothing for a weapon that the hero's arts do not use.
float gainFrom(const M_XingNang& piece);

// arts.cpp
bool practiseArts(Diary&);
bool makeRoomForArt(Diary&);
bool takeLessons(Diary&);
// The kind of weapon that the hero's sect is known for.
BingQiType ownWeapon();
// Whether the hero wants to read the manual, and could do so now.
bool isWorthReading(const M_GItem& manual);
bool needsForgettingPill();

// shopping.cpp
bool sellSpareGear(Diary&);
bool goShopping(Diary&);
// Buys one piece of the goods where a shop has them in stock and the purse allows. False if none does.
bool buyOne(const QString& daojuname);

// sect_life.cpp
bool doDuty(Diary&);
// The same, even when the duty would rather wait for the year's training.
bool doDutyNow(Diary&);
// The action points that the open duty keeps back for its fights, which the other habits leave alone.
int pointsKeptForDuty();
// Whether the open duty asks for these goods: they are neither used nor sold then.
bool isOwedToSect(const M_XingNang& item);
bool standTrial(Diary&);
// Which of the duties on offer to take.
int bestDuty(const QStringList& offers);

// leadership.cpp
bool nameTheSect(Diary&);
bool inventArt(Diary&);

// companions.cpp
bool recruit(Diary&);
void pickCompanions(Screen& window);
// The mean power of a side: the hero and the strongest companions in the places beside him, an empty place counting
// nothing. An ordinary fight has two places; a camp's chief is fought with six.
int partyPower(int places = 2);

// contests.cpp
bool climbTower(Diary&);
bool enterTournament(Diary&);
bool duelRivalSects(Diary&);
bool huntOutlaws(Diary&);

// commissions.cpp
bool takeCommissions(Diary&);
// The same for a hero of no sect, who lives by them and so takes them before his other pursuits.
bool earnKeep(Diary&);

// errands.cpp
bool runErrands(Diary&);
// The same, for a player taken with the ring, who runs it before the fights that he may choose.
bool keenErrands(Diary&);

// trouble.cpp
bool faceTrouble(Diary&);
// A preset hero's own fights on the map, which come once a year: taken before the errands and the tower can spend the
// year's strength.
bool faceOwnFights(Diary&);

// peace.cpp
bool makePeace(Diary&);

// herbs.cpp: for a player who likes gathering.
bool gatherHerbs(Diary&);
// Turns away a buyer of herbs, in the conversation of that title. False if it is not such a one.
bool keepHerbs(const QString& title);

// market.cpp
bool callOnTheMarket(Diary&);

// dungeons.cpp
bool clearCamps(Diary&);
bool huntTreasure(Diary&);
bool raceRivals(Diary&);
void goThroughDungeon(Screen& page);
void playLittleGame(Screen& window);

// stories.cpp
bool followStory(Diary&);

// training.cpp
bool seeDoctor(Diary&);
bool drill(Diary&);
bool train(Diary&);

// romance.cpp
bool grantWishes(Diary&);
bool court(Diary&);

// answers.cpp: the choice in a conversation that no habit is leading.
void answer();

} // namespace liunian::bot
