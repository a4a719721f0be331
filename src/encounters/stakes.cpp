/*
 * Applies what an encounter costs the hero in such a way that it can be taken back. Each loss goes
 * through losing() before it changes anything, so a single snapshot covers all losses of one
 * Outcome. Losses are listed in EventResult, gains and notes in GameResult.
 */
#include "encounters/stakes.h"

#include "dialogue/GameQuest.h"
#include "engine/numbers.h"
#include "frame/EventResult.h"
#include "frame/GameResult.h"
#include "frame/adverts.h"
#include "frame/notice.h"
#include "life/ShangBing.h"
#include "life/ZhuJue.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

Outcome::Outcome()
{
    EventResult::Begin();
}

Outcome Outcome::ofFight(const Row<M_Npc>& foe, bool isWin)
{
    Outcome outcome;
    outcome.note((isWin ? "击败了" : "败给了") + fullName(foe), isWin ? ResultType::GOOD : ResultType::BAD);
    return outcome;
}

void Outcome::gain(const QString& text) const
{
    GameResult::Append(text, ResultType::GOOD);
}

void Outcome::note(const QString& text, ResultType type) const
{
    GameResult::Append(text, type);
}

void Outcome::losing()
{
    // A second snapshot would already contain the first loss, and an undo could no longer return
    // it.
    if (!std::exchange(m_isSnapshotTaken, true))
        DB::BackUp();
}

void Outcome::lost(const QString& text)
{
    losing();
    m_hasLost = true;
    EventResult::Append(text, ResultType::BAD);
}

int Outcome::loseFame(int least, float share)
{
    losing();
    int& fame = hero()->f_mingsheng;
    // With least 5 and share 0.1, a fame of 100 loses 10, one of 30 loses 5 and one of 3 loses
    // just 3, so fame never turns negative by this.
    const int loss = std::min(fame, std::max(least, roundToInt(float(fame) * share)));
    fame -= loss;
    if (loss > 0)
        lost(QString("名声 -%1").arg(loss));
    return loss;
}

void Outcome::loseGold(int amount)
{
    losing();
    hero()->f_gold -= amount;
    lost("失去了 " + moneyText(amount));
}

bool Outcome::injure()
{
    // Asked before losing(), so that no snapshot is taken when nothing can be hurt.
    if (!ShangBing::CanAddShangBing())
        return false;
    losing();
    ShangBing::AddShangBing();
    m_hasLost = true;
    return true;
}

bool Outcome::mayInjure()
{
    // Taken before the chance is known, so Undo::AfterRisk can apply even when the hero stays
    // unhurt.
    losing();
    const bool isHurt = ShangBing::GetShangBing(false);
    m_hasLost |= isHurt;
    return isHurt;
}

void Outcome::offerUndo(QuestDialogueInfo& info, Undo rule) const
{
    const bool isAtStake = m_isSnapshotTaken && (m_hasLost || rule == Undo::AfterRisk);
    info.variables["showads"] = isAtStake && DB::canUndo() && Adverts::OK();
}

void offerUndoOfStake(QuestDialogueInfo& info)
{
    info.variables["showads"] = DB::canUndo() && Adverts::OK();
}

void undoLosses()
{
    DB::LoadBackUp();
    EventResult::Cancel();
    GameQuest::ReceiveMsg(QuestMsg("EventResult"));
}

void refreshHero()
{
    HeroChanged();
}

} // namespace liunian
