#include "encounters/stakes.h"

#include "dialogue/GameQuest.h"
#include "encounters/events/EventResult.h"
#include "engine/numbers.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/ZhuJue.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/Ads.h"

namespace liunian {

void announceFight(const Row<M_Npc>& foe, bool isWin)
{
    EventResult::Begin();
    // A defeat is not among the losses that an advert takes back.
    GameResult::Append((isWin ? "击败了" : "败给了") + fullName(foe), isWin ? ResultType::GOOD : ResultType::BAD);
}

void allowUndo(QuestDialogueInfo& info)
{
    info.variables["showads"] = DB::BackUp() && Ads::OK();
}

void withholdUndo(QuestDialogueInfo& info)
{
    info.variables["showads"] = false;
}

void undoLosses()
{
    DB::LoadBackUp();
    EventResult::Cancel();
    GameQuest::ReceiveMsg(QuestMsg("EventResult"));
}

int loseFame(int least, float share)
{
    int& fame = hero()->f_mingsheng;
    const int loss = std::min(fame, std::max(least, roundToInt(float(fame) * share)));
    fame -= loss;
    if (loss > 0)
        EventResult::Append(QString("名声 -%1").arg(loss), ResultType::BAD);
    return loss;
}

void loseGold(int amount)
{
    hero()->f_gold -= amount;
    EventResult::Append("失去了 " + moneyText(amount), ResultType::BAD);
}

void refreshHero()
{
    HeroChanged();
}

} // namespace liunian
