/*
 * Plays single affairs from start to finish and checks what they leave on the hero, his known
 * arts, his injuries and his bag. The fixture's helpers find an affair's row by type and reach its
 * character through that row, so the tests call GameAffair::begin first. From there a test either
 * talks through GameDialogue and the talk helpers or sends the quest message straight to
 * GameAffair::ReceiveMsg. CancelResult is tried before the talk is left or the closing message
 * sent, and nextYear clears the way for another attempt where the outcome varies.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/stakes.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

#include <QRegularExpression>

namespace liunian {
namespace {

class Skills : public GameTest {
protected:
    static Row<M_ShiJian> rowOf(AffairType type)
    {
        return M_ShiJian::FindEntity([=](const M_ShiJian& row) { return row.f_affairtype == type; });
    }
    // Dereferences the affair's row unchecked, so it may be called only while a row of that type
    // exists. The result is looked up afresh on each call, which keeps it valid after
    // quitAndContinue.
    static Row<M_Npc> characterOf(AffairType type) { return M_Npc::GetEntity(rowOf(type)->f_missiontarget); }
    // Weighs a newly made affair, so no affair has to be begun beforehand.
    static int weightOf(AffairType type) { return makeAffair(type)->GetPetcent(); }

    static int attributeSum() { return hero()->f_lvli + hero()->f_gengu + hero()->f_tipo + hero()->f_shenfa; }

    static Rows<M_JiaoXue> fittingCourses()
    {
        return M_JiaoXue::FindEntities([](const M_JiaoXue& course) {
            return !course.f_islearn && course.f_mijirare == ItemRare::三阶 &&
                   (course.f_mijitype == BingQiType::内功 || course.f_mijitype == BingQiType::拳);
        });
    }

    static int heroArtLevel(const QString& art)
    {
        const Row<M_JSWugong> known = M_JSWugong::FindEntity(
            [&](const M_JSWugong& row) { return row.f_juesename == heroKey && row.f_wugongname == art; });
        // -1 stands for an art without a row, so a comparison with a real level such as 8 fails
        // plainly rather than reading through null.
        return known ? known->f_currentlv : -1;
    }
};

TEST_F(Skills, APillTestedOnWeakAttributesNeverTakesThemBelowNothingAndItsLossCanBeUndone)
{
    beginLife();
    bool hasLost = false;
    // The pill may help or harm, so the years go on until one harms; thirty without a loss fail at
    // the check after the loop.
    for (int year = 0; year < 30 && !hasLost; ++year) {
        // Set anew each year, or the gains of earlier pills would pile up and the floor at zero
        // would no longer be tested. Four threes make a sum of 12.
        hero()->f_lvli = hero()->f_gengu = hero()->f_tipo = hero()->f_shenfa = 3;
        ASSERT_TRUE(GameAffair::begin(AffairType::试药));
        const int before = attributeSum();
        GameDialogue::TalkTo(characterOf(AffairType::试药));
        talk::choose("试药");
        talk::choose("服下丹药");
        talk::listen();
        // Step 1 is the gain, and any other step must lower the sum; step 2 is the loss that gets
        // undone.
        const int step = GameDialogue::variable("step").toInt();
        EXPECT_TRUE(step == 1 ? attributeSum() > before : attributeSum() < before);
        EXPECT_GE(std::min({hero()->f_lvli, hero()->f_gengu, hero()->f_tipo, hero()->f_shenfa}), 0);
        if (step == 2) {
            hasLost = true;
            // Undone while the talk is still open. A loss cut short at zero must come back as it
            // was taken: the sum has to be 12 again, neither less nor more.
            GameAffair::CancelResult();
            EXPECT_EQ(attributeSum(), before);
        }
        talk::leave();
        EXPECT_TRUE(M_Npc::GetEntity(rowOf(AffairType::试药)->f_missiontarget)) << "the alchemist stays";
        GameAffair::nextYear();
    }
    EXPECT_TRUE(hasLost);

    hero()->f_tipo = 0;
    EXPECT_EQ(weightOf(AffairType::试药), 0);
}

TEST_F(Skills, TheAlchemistsEntryWritesOnlyItselfIntoTheMenuThatOthersShare)
{
    beginLife();
    ASSERT_TRUE(GameAffair::begin(AffairType::试药));
    const Row<M_Npc> alchemist = characterOf(AffairType::试药);
    // The pattern below drops keys that begin with mission or questentrance and end in 1. A key
    // such as mission2 would stay in the list and fail the comparison.
    QStringList written = GameDialogue::collectMenu(alchemist).variables.keys();
    // Its slot, and the kind's own address for the hero.
    written.removeIf(
        [](const QString& key) { return QRegularExpression("^(mission|questentrance)\\w*1$").match(key).hasMatch(); });
    EXPECT_EQ(written, QStringList{"chenghu"});

    // What an earlier encounter left behind does not carry over into the entry.
    GameDialogue::setVariable("step", 2);
    // Both leftovers are set before TalkTo, so the entry itself has to reset them: the pill is
    // still offered and showads reads false.
    GameDialogue::setVariable("showads", true);
    GameDialogue::TalkTo(alchemist);
    talk::choose("试药");
    EXPECT_TRUE(talk::choices().contains("服下丹药"));
    EXPECT_FALSE(GameDialogue::variable("showads").toBool());
    talk::leave();
}

TEST_F(Skills, AHeroBehindAtTwentyNineMeetsTheCliffThatTeaches)
{
    beginLife({.age = 29});
    hero()->f_wq1_uid.clear();
    hero()->f_wq2_uid.clear();
    // 3201 and 3200 straddle the limit for this age: one point more and the weight drops below
    // certain.
    hero()->f_gongli = 3201;
    EXPECT_LT(weightOf(AffairType::跳崖), AffairClass::certain);
    hero()->f_gongli = 3200;
    EXPECT_EQ(weightOf(AffairType::跳崖), AffairClass::certain) << "the first help is certain";

    // Every art that the cliff could teach is known already, better than it teaches at 29.
    QStringList arts;
    M_JiaoXue::ForEachEntity([&](const M_JiaoXue& course) {
        if (course.f_islearn || course.f_mijirare != ItemRare::三阶)
            return;
        const Row<M_GItem> manual = M_GItem::GetEntity(course.f_mijiname);
        // A course whose manual has no item row gives a null art here and is passed over, instead
        // of dereferencing the missing manual.
        if (const Row<M_GWuGong> art = manual ? M_GWuGong::GetEntity(manual->f_usestring) : Row<M_GWuGong>()) {
            addKnownArt(heroKey, *art, 8);
            arts << art->f_name;
        }
    });
    // Counted after the arts are added and before the jump, so a second row written by the lesson
    // would show.
    const int known = M_JSWugong::CountEntities();
    hero()->f_xingdongli = 3;
    ASSERT_TRUE(GameAffair::begin(AffairType::跳崖));
    EXPECT_EQ(rowOf(AffairType::跳崖)->f_intparam1, 1);
    // Takes the begun affair through a save, so the teaching mark and the cliff must survive
    // loading.
    quitAndContinue();
    GameDialogue::TalkTo(characterOf(AffairType::跳崖));
    talk::choose("纵身跃下");
    talk::listen();
    EXPECT_EQ(GameDialogue::variable("step").toInt(), 1);
    EXPECT_TRUE(talk::results().contains("学会了"));
    EXPECT_EQ(M_JSWugong::CountEntities(), known) << "no second row for a known art";
    // Level 8 has to stand for each of the arts: the lesson may not lower one that is known
    // better.
    for (const QString& art : arts)
        EXPECT_EQ(heroArtLevel(art), 8);
    EXPECT_EQ(hero()->f_xingdongli, 2);
    // The certain help is counted once it has been given, here as 1.
    EXPECT_EQ(DB::LoadKeyToDictionary(DBKey::AffiarCheat).value("TiaoYa"), 1);
    talk::leave();
    EXPECT_TRUE(rowOf(AffairType::跳崖)->f_isfinish);
}

TEST_F(Skills, AFallFromTheOrdinaryCliffHurtsAndTheUndoHealsOnlyTheHurt)
{
    beginLife({.age = 25});
    // Enough points for all forty jumps, so no year fails for want of them.
    hero()->f_xingdongli = 100;
    for (int year = 0; year < 40; ++year) {
        ASSERT_TRUE(GameAffair::begin(AffairType::跳崖));
        // 0 marks the ordinary cliff, against the 1 of the one that teaches.
        EXPECT_EQ(rowOf(AffairType::跳崖)->f_intparam1, 0);
        const Row<M_Npc> cliff = characterOf(AffairType::跳崖);
        EXPECT_EQ(fullName(cliff), "悬崖");
        EXPECT_EQ(cliff->f_touxiang, "BaoWu");
        EXPECT_EQ(cliff->f_type, JueSeType::任务互动橙);
        EXPECT_FALSE(cliff->f_isescape);
        EXPECT_TRUE(QStringList({"dl_dxs", "gs_hg", "ly_jqg", "hmy_sy", "hs_cll", "mj_wdl", "pfm_sl", "thd_tzf"})
                        .contains(cliff->f_area));
        const int injuries = M_ShangBing::CountEntities();
        const QuestDialogueInfo info = GameAffair::ReceiveMsg(QuestMsg("跳崖跳下山崖"));
        // Step 3 is the fall, which adds one injury; any other step has to name a manual under
        // miji.
        if (info.variables["step"].toInt() == 3) {
            EXPECT_EQ(M_ShangBing::CountEntities(), injuries + 1);
            // Read after the fall, so the point that the jump cost is not expected back from the
            // undo.
            const int points = hero()->f_xingdongli;
            GameAffair::CancelResult();
            EXPECT_EQ(M_ShangBing::CountEntities(), injuries);
            EXPECT_EQ(hero()->f_xingdongli, points);
            return;
        }
        EXPECT_FALSE(info.variables["miji"].toString().isEmpty());
        // A jump without a fall is closed by message before the year turns, as no talk was opened
        // that could be left.
        GameAffair::ReceiveMsg(QuestMsg(closingMessage));
        GameAffair::nextYear();
    }
    ADD_FAILURE() << "nobody fell in forty jumps";
}

TEST_F(Skills, AWeakGathererIsAskedForTheGoodsOfHisWeakestSkillsAndTheUndoGivesBackOnlyTheEffort)
{
    beginLife();
    hero()->f_wakuang = hero()->f_caiyao = hero()->f_dalie = 4;
    EXPECT_EQ(weightOf(AffairType::帮忙采集), 0);
    // One skill below 4 is enough to be asked; with mining the weakest at 2, the material has to
    // be ore of the fourth rank.
    hero()->f_wakuang = 2;
    hero()->f_xingdongli = 5;
    ASSERT_TRUE(GameAffair::begin(AffairType::帮忙采集));
    const Row<M_GItem> material = M_GItem::GetEntity(rowOf(AffairType::帮忙采集)->f_strparam1);
    EXPECT_EQ(material->f_type, ItemType::矿石);
    EXPECT_EQ(material->f_rare, ItemRare::四阶);

    GameDialogue::TalkTo(characterOf(AffairType::帮忙采集));
    talk::choose("帮这个忙");
    talk::listen();
    const Row<M_XingNang> stack = findStack(heroKey, material->f_name);
    ASSERT_TRUE(stack);
    // Taken before the undo: the point returns, 4 to 5, while the gathered goods stay in the bag.
    const int gathered = stack->f_qty;
    EXPECT_EQ(hero()->f_xingdongli, 4);
    GameAffair::CancelResult();
    EXPECT_EQ(hero()->f_xingdongli, 5);
    EXPECT_EQ(findStack(heroKey, material->f_name)->f_qty, gathered);
    EXPECT_TRUE(rowOf(AffairType::帮忙采集)->f_isfinish);
}

TEST_F(Skills, ACraftsmanIsHelpedOnlyByAHeroWeakInACraft)
{
    beginLife();
    hero()->f_duanzao = hero()->f_liandan = hero()->f_caifeng = 4;
    EXPECT_EQ(weightOf(AffairType::帮忙生产), 0);
    // With this craft alone at 0, the recipe has to yield pills, of the second rank.
    hero()->f_liandan = 0;
    hero()->f_xingdongli = 2;
    // Counted before the affair begins, so the craftsman it brings must be gone again after the
    // closing message.
    const int characters = M_Npc::CountEntities();
    ASSERT_TRUE(GameAffair::begin(AffairType::帮忙生产));
    const Row<M_PeiFang> recipe = M_PeiFang::GetEntity(rowOf(AffairType::帮忙生产)->f_strparam1);
    EXPECT_EQ(recipe->f_chanwutype, ItemType::丹药);
    EXPECT_EQ(recipe->f_chanwurare, ItemRare::二阶);
    GameAffair::ReceiveMsg(QuestMsg("帮忙生产结果"));
    EXPECT_EQ(findStack(heroKey, recipe->f_chanwuname)->f_qty, recipe->f_chanwuqty);
    GameAffair::ReceiveMsg(QuestMsg(closingMessage));
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

} // namespace
} // namespace liunian
