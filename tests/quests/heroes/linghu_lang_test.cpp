/*
 * Plays the story of 令狐浪 from its opening to the clear window, then two ways it ends early: a term
 * that runs out and a deadly fight lost. The fixture begins the life, and each visit reloads it
 * and resets the action points before the talk leads into a fight. A chapter opens once the one
 * before it is won, so the order of visits matters.
 */
#include "quests/heroes/hero_life.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/TongGuanWindow.h"
#include "staging/fights.h"
#include "staging/talk.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

class LingHuLang : public HeroLife {
public:
    // GoogleTest builds a new fixture for each test, so no test inherits another's progress.
    LingHuLang()
    {
        begin(GameZhuJue::令狐浪);
        talk::leave();
    }

    // The parameter hides the inherited function of the same name, hence the qualified call. The
    // row is empty unless that chapter is open.
    static Row<M_RenWu> at(int chapter) { return HeroLife::chapter(QuestType::侠客_令狐浪1, chapter); }

    static void visit(const QString& key, const QStringList& choices)
    {
        visitAfterReload(M_Npc::GetEntity(key), choices);
    }
};

TEST_F(LingHuLang, PlaysHisFourChaptersToTheClear)
{
    ASSERT_TRUE(at(1));
    EXPECT_EQ(at(1)->f_qixian, 12);
    EXPECT_TRUE(M_Npc::GetEntity(QString("闻天语"))->f_isteammate);

    // Losing the bout in the gorge is no end: 闻天语 picks him up, and the master waits.
    visit("黄钟翁", {"凭这一剑"});
    fights::lose();
    EXPECT_TRUE(talk::listen().contains("站得起来么"));
    // The visit set 3 points, and the lost bout still costs one.
    EXPECT_EQ(hero()->f_xingdongli, 2);
    talk::leave();
    visit("黄钟翁", {"凭这一剑"});
    fights::win();
    talk::leave();
    EXPECT_EQ(capOf("吸星大法"), 6);
    EXPECT_FALSE(at(1));
    ASSERT_TRUE(at(2));
    // The term ends at age 39 whenever the chapter opens: at 30 it would be 9 years.
    EXPECT_EQ(at(2)->f_qixian, 39 - hero()->f_old);
    EXPECT_TRUE(M_Npc::GetEntity(QString("黄钟翁"))->f_isescape);

    visit("神秘老人", {"请前辈赐教"});
    fights::win();
    talk::leave();
    EXPECT_EQ(capOf("独孤九剑"), 9);
    // His row is gone altogether, whereas 黄钟翁 keeps his and is only marked.
    EXPECT_FALSE(M_Npc::GetEntity(QString("神秘老人")));
    ASSERT_TRUE(at(3));

    // Either man in black opens the scene.
    visit("黑衣人2", {"拔剑"});
    fights::win();
    talk::leave();
    EXPECT_EQ(hero()->f_menpai, MenPai::华山派);
    EXPECT_EQ(hero()->f_diwei, DiWei::嫡传弟子);
    // A bag row holds the item's key, so the displayed name is looked up in the item table.
    EXPECT_TRUE(M_XingNang::FindEntity([](const M_XingNang& item) {
        return item.f_juesename == heroKey && M_GItem::GetEntity(item.f_daojuname)->f_chnname == "七星龙渊剑";
    }));
    ASSERT_TRUE(at(4));

    visit("凌虚", {"道长，请"});
    fights::win();
    talk::choose("岳父大人");
    talk::listen();
    // Read between the two fights, so that only the second is measured.
    const int effort = hero()->f_xingdongli;
    fights::win();
    EXPECT_EQ(hero()->f_xingdongli, effort);
    talk::leave();
    ASSERT_TRUE(findScreen<TongGuanWindow>());

    // Closed at the clear window, the life opens it again, and no chapter is left to play.
    relaunch();
    playSlot();
    ASSERT_TRUE(findScreen<TongGuanWindow>());
    EXPECT_FALSE(conversations().isActive());
    findScreen<TongGuanWindow>()->settle();
    EXPECT_TRUE(findScreen<JieSuanWindow>());
    EXPECT_TRUE(DB::LoadKeyToList(DBKey::VDMClear).contains("令狐浪"));
}

TEST_F(LingHuLang, TooLateAtThirtyNineEndsTheLife)
{
    // The term is cut from 12 to 1, so a single turn of the year ends it.
    runOut(QuestType::侠客_令狐浪1);
    EXPECT_TRUE(talk::listen().contains("许给了"));
    talk::leave();
    EXPECT_TRUE(findScreen<GameOverWindow>());
}

TEST_F(LingHuLang, LosingADeadlyFightEndsTheLife)
{
    // This bout must be won to reach the deadly one, and losing here would not end the life.
    visit("黄钟翁", {"凭这一剑"});
    fights::win();
    talk::leave();
    visit("神秘老人", {"请前辈赐教"});
    fights::lose();
    EXPECT_TRUE(findScreen<GameOverWindow>());
}

} // namespace
} // namespace liunian
