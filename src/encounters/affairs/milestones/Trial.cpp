#include "encounters/affairs/milestones/Trial.h"

#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "economy/titles.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {

KindScript Trial::script() const
{
    return {{m_plan.conversation}, {m_plan.startKey}, m_plan.steps, {m_plan.returnKey}};
}

void Trial::react(const QuestMsg& msg, QuestDialogueInfo& info)
{
    const Row<M_Npc> speaker = msg.npc ? msg.npc : character();
    if (msg.message == m_plan.startKey) {
        if (const Row<M_Npc> opponent = foe(speaker))
            GameBattle::Event_1v1(opponent, m_plan.returnKey);
    } else if (msg.message == m_plan.returnKey) {
        hero()->f_xingdongli -= 1;
        QVariantMap variables;
        const Row<M_Npc> shown = settleBout(speaker, msg.boolParam, variables);
        DB::Save();
        refreshHero();
        GameDialogue::StartConversation(shown, {m_plan.conversation, variables});
    } else {
        keys().answer(*this, msg.message, msg, info);
    }
}

void Trial::award(const QString& title)
{
    if (const Row<M_ChengHao> row = M_ChengHao::GetEntity(title); row && !row->f_isget)
        GameResult::Append(grantTitle(row, Regrant::addsNothing), ResultType::GOOD);
}

} // namespace liunian
