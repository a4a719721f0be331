#include "encounters/affairs/MenuAffair.h"

#include "dialogue/GameDialogue.h"
#include "encounters/stakes.h"

namespace liunian {

KindScript MenuAffair::script() const
{
    return {.conversations = {_entry.conversation},
            .answers = QStringList(_entry.answers) << closingMessage,
            .steps = QList<ScriptStep>{{"opening", Opening}} + _entry.steps};
}

bool MenuAffair::concerns(const M_Npc& npc) const
{
    return AffairClass::concerns(npc) && step() == 0;
}

void MenuAffair::meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const
{
    if (info.addMenuEntry({_entry.label, _entry.conversation}) == 0)
        return;
    QVariantMap variables = entryVariables(npc);
    variables["step"] = Opening;
    info.variables.insert(variables);
    withoutUndoUnlessOffered(info.variables);
}

void MenuAffair::reopen(int step, QVariantMap variables) const
{
    variables["step"] = step;
    withoutUndoUnlessOffered(variables);
    GameDialogue::StartConversation(character(), {_entry.conversation, std::move(variables)});
}

} // namespace liunian
