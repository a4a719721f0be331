// The plain records that pass between conversations and the quests, affairs and events behind them.
#pragma once

#include "engine/Row.h"
#include "engine/Steps.h"
#include "tables/schema/names.h"

#include <QVariantMap>

#include <optional>
#include <vector>

namespace liunian {

// A request to create a quest.
struct QuestInfo {
    QuestType questType{};
    Row<M_Npc> npc; // Who gives it.
    int intParam = 0;
    QString stringParam;
    Row<M_ShangBing> shangBing;
};

// A message to every live quest or affair. Each reacts only to the keys it knows.
struct QuestMsg {
    explicit QuestMsg(QString message, QString strParam = {})
        : message(std::move(message)), stringParam(std::move(strParam))
    {
    }
    QuestMsg(Row<M_Npc> npc, QString message, bool isWin = false)
        : message(std::move(message)), boolParam(isWin), npc(std::move(npc))
    {
    }

    QString message;
    QString stringParam;
    bool boolParam = false; // After a fight: whether it was won.
    Row<M_Npc> npc;
};

// An entry that a quest or affair adds to a character's menu.
struct MenuEntry {
    static constexpr int noEntry = 0;

    QString text;
    QString conversation; // Runs when the entry is chosen, with the two below as "mission_step" and "mission_param".
    ConversationStep step = ConversationStep::kept(noEntry); // An empty entry opens nothing.
    QString param;
};

// A fight that a conversation offers, so that the name card can tell how strong the other side is before the player
// accepts: the foes, copies counted as often as they fight, and who stands beside the hero.
struct OfferedFight {
    // Foes who are made only when the fight begins, whose making must not be drawn earlier: how many, and the least
    // and the most that they can be together, as foes at the difficulty of the life.
    struct Unmade {
        int count = 0;
        int lowest = 0;
        int highest = 0;
        // The same, as a fight judged without being fought weighs them by their fame grades against the hero's.
        float leastWeighed = 0;
        float mostWeighed = 0;

        Unmade operator+(const Unmade& more) const
        {
            return {count + more.count, lowest + more.lowest, highest + more.highest, leastWeighed + more.leastWeighed,
                    mostWeighed + more.mostWeighed};
        }
    };
    struct Way;

    Rows<M_Npc> foes;
    Rows<M_Npc> allies;      // Besides the hero, and besides the companions whom the player may bring.
    int companionPlaces = 0; // How many of the party the player may bring.
    Unmade unmade;
    // False where the foes fight as they are, not as the difficulty makes them: beside an ally the hero chose.
    bool scalesFoes = true;
    int health = 100; // The health, in percent, with which the hero's side starts.
    // Where the player chooses whom to stand by, there is no one fight but one for each way the player may take.
    std::vector<Way> ways;
};

struct OfferedFight::Way {
    QString label; // The words that tell the way on the card: 「帮张三」.
    OfferedFight fight;
};

// What the game hands to a conversation: `{"NoComplete", {{"zhujuename", name}}}`.
struct QuestDialogueInfo {
    static constexpr int menuSlots = 6;

    // Takes the first free slot and returns its number, counted from 1; 0 if the menu is full.
    int addMenuEntry(const MenuEntry& entry);
    // Writes a slot anew; an empty entry clears it. Slot 0 is ignored.
    void setMenuEntry(int slot, const MenuEntry& entry);

    QString conversation;  // Used only where a conversation is being opened.
    QVariantMap variables; // Whole numbers, flags and texts.
    Row<M_Npc> tempNpc;    // Shown in place of the character talked to.
    std::optional<OfferedFight> fight;
};

} // namespace liunian
