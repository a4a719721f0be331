// What events and affairs have at stake, and how an advert takes a loss back. Every outcome goes through one
// `Outcome`, which keeps the order right:
//
//   Outcome outcome = Outcome::ofFight(foe, isWin);  // or Outcome outcome; — a new result toast
//   outcome.gain("…");                                // stays, whatever an advert does later
//   outcome.loseGold(amount);                         // the first loss takes the undo snapshot, then applies itself
//   outcome.offerUndo(info);                          // "showads": only if something can be taken back
//
// A loss of the kind's own is written `outcome.losing(); apply it; outcome.lost("…");`.
#pragma once

#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian {

// The message that ends any event, and any affair whose outcome has been applied.
inline const QString closingMessage = QStringLiteral("结束");

class Outcome {
public:
    // When the advert is offered.
    enum class Undo {
        AfterLoss, // Only once something that it takes back has been lost.
        AfterRisk, // Once the snapshot is taken, lost or not: a bet, a payment the player chose.
    };

    // Opens a new result toast, and forgets the lines kept for an earlier undo.
    Outcome();
    // The same, with who beat whom as its first line. A defeat is not among the losses that the advert takes back.
    static Outcome ofFight(const Row<M_Npc>& foe, bool isWin);

    void gain(const QString& text) const;
    // A line that is shown and not listed again after an undo.
    void note(const QString& text, ResultType type) const;

    // Takes the undo snapshot, if this is the first loss: whatever follows can be taken back.
    void losing();
    // Shows a loss and keeps it, to list it again if an advert takes it back.
    void lost(const QString& text);

    // A share of the hero's fame, but no less than `least` as long as there is any. Returns how much it was.
    int loseFame(int least, float share);
    void loseGold(int amount);
    // A certain injury. False when there is nothing left to hurt.
    bool injure();
    // An injury by chance, likelier with age. True when the hero was hurt.
    bool mayInjure();

    bool hasLost() const { return m_hasLost; }
    // Sets "showads" for the result's conversation.
    void offerUndo(QuestDialogueInfo& info, Undo rule = Undo::AfterLoss) const;

private:
    bool m_isSnapshotTaken = false;
    bool m_hasLost = false;
};

// "showads" for a stake that an earlier step of the encounter has put up: a loan whose outcome comes later.
void offerUndoOfStake(QuestDialogueInfo& info);

// Returns the tables to where the outcome's snapshot found them, and tells the player and the quests.
void undoLosses();

// Brings the status bar and the hero page up to date.
void refreshHero();

} // namespace liunian
