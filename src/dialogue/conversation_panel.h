// What the conversations' rules tell the panel that shows them, which lies above them with the screens. The panel's
// own file answers at start-up (see frame/posts.h).
#pragma once

#include "engine/Row.h"
#include "frame/posts.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian {

class ConversationPanel {
public:
    virtual void show(const Row<M_Npc>& npc) = 0;
    // The name card tells how strong the sides of the fight that the talk offers are, in place of the speaker alone;
    // so it does for whoever in the fight speaks next, until the fight is forgotten when another talk begins.
    virtual void showFight(const OfferedFight& fight) = 0;
    virtual void forgetFight() = 0;
    virtual void showHero() = 0;
    virtual void showNobody() = 0;
    virtual void hideDetailButton() = 0;
    // The picture that the running conversation shows of where it takes place, if it shows one.
    virtual QString scenery() const = 0;

protected:
    // Only what carries it out ends it.
    ~ConversationPanel() = default;
};

namespace posts {
using TheConversationPanel = TheOne<ConversationPanel, "conversationPanel">;
} // namespace posts

// The panel, made on first use. Its file answers before the game starts.
inline ConversationPanel& conversationPanel()
{
    return theOne<posts::TheConversationPanel>();
}

} // namespace liunian
