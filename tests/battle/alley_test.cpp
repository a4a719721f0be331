/*
 * Plays the alley from a refused entry to its title, with staged fights in place of real ones. It
 * loses and then wins the first level, wins the last, and checks reward, title and head count.
 */
#include "battle/GameMRX.h"
#include "dialogue/GameDialogue.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "screens/battle/ChuZhanWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using Alley = GameTest;

// The choice must open the line-up window, which is then confirmed as it stands.
void enter(const QString& choice)
{
    talk::choose(choice);
    findScreen<ChuZhanWindow>()->ChuZhan();
}

TEST_F(Alley, LeadsLevelByLevelToTheTitleAndLeavesNoMonksBehind)
{
    beginLife();
    const Row<M_Npc> keeper = M_Npc::GetEntity("长眉罗汉");
    GameMRX::TalkStart(keeper);
    // At the difficulty a life begins with, the keeper offers nothing; the change below opens the
    // alley.
    EXPECT_THAT(talk::choices(), testing::IsEmpty());

    option()->f_diffcult = Difficult::困难;
    // Marks all but the first and last level as cleared. With ten levels, 1 to 8 are set, and two
    // wins reach the title.
    const Rows<M_MuRenXiang> levels = M_MuRenXiang::FindEntities();
    for (size_t i = 1; i + 1 < levels.size(); ++i)
        levels[i]->f_isclear = true;
    // Counted before the first fight, so that anyone a fight adds and does not remove shows in the
    // last check.
    const int people = M_Npc::CountEntities();
    const int bonus = hero()->f_tipo_plus;

    GameMRX::TalkStart(keeper);
    enter("闯关");
    fights::lose();
    EXPECT_FALSE(levels.front()->f_isclear);

    enter("再闯");
    fights::win();
    EXPECT_EQ(findStack(heroKey, "一阶菩提子")->f_qty, levels.front()->f_reward1);

    enter("闯关");
    fights::win();
    talk::leave();
    const Row<M_ChengHao> title = M_ChengHao::GetEntity("青龙白虎");
    EXPECT_TRUE(title->f_isget);
    EXPECT_EQ(hero()->f_tipo_plus, bonus + title->f_value);
    EXPECT_EQ(hero()->f_xingdongli, 3);
    EXPECT_EQ(M_Npc::CountEntities(), people);
}

} // namespace
} // namespace liunian
