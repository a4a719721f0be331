/*
 * Carries a bout from the challenge to the talk that follows it. The start key asks the kind for
 * its foe() and opens the fight; the return key hands the result to settleBout(), which moves the
 * row and fills the variables for the conversation.
 */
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

Trial::Trial(Plan plan) : m_plan(std::move(plan))
{
    enterKey({m_plan.startKey, &Trial::startBout});
    enterKey({m_plan.returnKey, &Trial::returnFromBout, SentBy::Game});
}

KindScript Trial::script() const
{
    return {.conversations = {m_plan.conversation}, .steps = m_plan.steps};
}

void Trial::startBout(const QuestMsg& msg)
{
    // Without a foe the choice does nothing, and no action point is spent, as that happens on the
    // return.
    if (const Row<M_Npc> opponent = foe(speakerOf(msg)))
        GameBattle::Event_1v1(opponent, m_plan.returnKey);
}

void Trial::returnFromBout(const QuestMsg& msg)
{
    hero()->f_xingdongli -= 1;
    QVariantMap variables;
    const Row<M_Npc> shown = settleBout(speakerOf(msg), msg.boolParam, variables);
    // Saved after settleBout(), so the stored game includes the outcome of the bout.
    DB::Save();
    refreshHero();
    GameDialogue::StartConversation(shown, {m_plan.conversation, variables});
}

void Trial::award(const QString& title)
{
    if (const Row<M_ChengHao> row = M_ChengHao::GetEntity(title); row && !row->f_isget)
        GameResult::Append(grantTitle(row, Regrant::addsNothing), ResultType::GOOD);
}

} // namespace liunian
