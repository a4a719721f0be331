#include "encounters/affairs/MenuAffair.h"

#include "dialogue/GameDialogue.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/stakes.h"
#include "engine/handlers.h"
#include "tables/schema/characters.h"

namespace liunian {
namespace {

// The menu says nothing of the place where the character stands, so the entry's conversation asks for it.
const Handlers handlers{{"ReadPartnerPlace", [] {
                             if (const Row<M_Npc> npc = GameDialogue::Npc())
                                 GameDialogue::setVariable("partner_scenery", sceneryOf(*npc));
                         }}};

} // namespace

KindScript MenuAffair::script() const
{
    return {.conversations = {m_entry.conversation},
            .answers = {closingMessage},
            .steps = QList<ScriptStep>{{"opening", Opening}} + m_entry.steps};
}

bool MenuAffair::concerns(const M_Npc& npc) const
{
    return AffairClass::concerns(npc) && step() == Opening;
}

void MenuAffair::meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const
{
    // The menu is shared with the other entries: the entry carries its own step, and writes no more than its kind's
    // own variables.
    if (info.addMenuEntry({m_entry.label, m_entry.conversation, LIUNIAN_STEP(Opening)}) != 0)
        info.variables.insert(entryVariables(npc));
}

ConversationStep MenuAffair::openingStep()
{
    return LIUNIAN_STEP(Opening);
}

void MenuAffair::reopen(ConversationStep step, QVariantMap variables) const
{
    setStep(variables, step);
    GameDialogue::StartConversation(character(), {m_entry.conversation, std::move(variables)});
}

} // namespace liunian
