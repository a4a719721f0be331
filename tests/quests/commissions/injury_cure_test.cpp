/*
 * Checks that the quest urging the hero to have an injury treated counts down with the injury's
 * own years, and goes away when they run out or the physician treats him.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/rich_text.h"
#include "life/ShangBing.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

class InjuryCure : public GameTest {
protected:
    InjuryCure()
    {
        beginLife();
        ShangBing::AddShangBing();
        quitAndContinue();
    }
};

TEST_F(InjuryCure, CountsDownWithTheInjuryWhichThenStaysForGood)
{
    const Row<M_ShangBing> injury = ShangBing::current().front();
    // With 3 years left the reminder must read 3, 2 and 1 before the quest disappears. The
    // injury's row is kept throughout, so its count can still be read as 0 afterwards.
    for (int years = injury->f_nianxian; years > 0; --years) {
        const QString reminder = toPlainText(M_RenWu::GetEntity(0)->f_detail);
        EXPECT_TRUE(reminder.contains(QString("请在%1年内去成都").arg(years)));
        EXPECT_FALSE(GameQuest::nextYear());
    }
    EXPECT_EQ(M_RenWu::CountEntities(), 0);
    EXPECT_EQ(injury->f_nianxian, 0);
}

TEST_F(InjuryCure, EndsWithThePhysiciansTreatment)
{
    GameDialogue::TalkTo(M_Npc::GetEntity("胡青藤"));
    talk::choose("疗伤");
    talk::choose("请大夫医治");
    EXPECT_EQ(M_RenWu::CountEntities(), 0);
}

} // namespace
} // namespace liunian
