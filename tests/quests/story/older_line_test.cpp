#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "engine/handlers.h"
#include "engine/rich_text.h"
#include "engine/service.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "persistence/global_keys.h"
#include "quests/story/storyline.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/JiYaoWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/story.h"
#include "staging/talk.h"
#include "staging/tutorials.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "year/year.h"

#include <deque>
#include <ranges>

namespace liunian {
namespace {

using story::chapter;

class OlderLine : public GameTest {
protected:
    static void create(int index) { ASSERT_TRUE(Handlers::all()["CreateZhuXianQuest"].call(double(index))); }

    // Plays on while the line's conversations last: fights go by `outcomes` in turn (won once they run out), and each
    // menu takes its first choice that holds one of `preferred`, or else its first.
    static void play(std::deque<bool> outcomes = {}, const QStringList& preferred = {})
    {
        deathSigns.clear();
        foeCounts.clear();
        for (int turn = 0; turn < 100; ++turn) {
            if (fights::isPending()) {
                deathSigns.push_back(ScenesParam::IsDeadBattle());
                foeCounts.push_back(ScenesParam::battleParams() ? ScenesParam::battleParams()->duiShou.size() : 0);
                const bool isWin = outcomes.empty() || outcomes.front();
                if (!outcomes.empty())
                    outcomes.pop_front();
                isWin ? fights::win() : fights::lose();
                continue;
            }
            ConversationRunner& runner = conversations();
            if (!runner.isActive() || !runner.title().startsWith("ZhuXian"))
                return;
            const QStringList choices = talk::choices();
            if (choices.isEmpty())
                continue;
            int index = 0;
            for (const QString& words : preferred | std::views::reverse) {
                for (int at = 0; at < choices.size(); ++at) {
                    if (choices[at].contains(words))
                        index = at;
                }
            }
            runner.choose(index);
        }
        ADD_FAILURE() << "the chapter does not end";
    }

    // Whether each fight of the last play would show the sign of death on a loss.
    static inline std::vector<bool> deathSigns;
    // How many foes each fight of the last play set against the hero.
    static inline std::vector<size_t> foeCounts;

    static int heroPieces(const QString& item)
    {
        return int(M_XingNang::FindEntities([&](const M_XingNang& piece) {
                       return piece.f_juesename == heroKey && piece.f_daojuname == item;
                   }).size());
    }

    static Row<M_XingNang> heroPiece(const QString& item)
    {
        return M_XingNang::FindEntity(
            [&](const M_XingNang& piece) { return piece.f_juesename == heroKey && piece.f_daojuname == item; });
    }
};

TEST_F(OlderLine, TheYardAtTenSetsTheFirstChapterAndTheLinePlaysToTheKing)
{
    beginLife({.age = 10, .sect = MenPai::武当派});
    GameDialogue::StartConversation(M_Npc::GetEntity("郭教头"),
                                    {"ZhuXian1", {{"mission_step", 0}, {"zhujuename", fullName(hero())}}});
    talk::leave();
    ASSERT_TRUE(chapter());
    EXPECT_EQ(chapter()->f_questtype, QuestType::主线_1);
    EXPECT_EQ(chapter()->f_qixian, 10);
    EXPECT_EQ(chapter()->f_faqijuese, "郭教头");
    EXPECT_EQ(toPlainText(chapter()->f_detail), "20岁时参加少年英雄大会。推荐功力500。");

    const struct {
        QuestType type;
        int age;
        QStringList preferred;
    } chapters[]{
        {QuestType::主线_1, 20, {}},
        {QuestType::主线_2, 30, {"剑"}},
        {QuestType::主线_3, 40, {"放他走"}},
        {QuestType::主线_4, 55, {}},
    };
    for (const auto& expected : chapters) {
        SCOPED_TRACE(enumName(expected.type).toStdString());
        ASSERT_TRUE(chapter());
        EXPECT_EQ(chapter()->f_questtype, expected.type);
        story::awaitChapter();
        EXPECT_EQ(hero()->f_old, expected.age);
        EXPECT_EQ(conversations().title(), "ZhuXian" + QString::number(int(expected.type) - 359));
        play({}, expected.preferred);
        if (expected.type == QuestType::主线_4) {
            EXPECT_THAT(foeCounts, testing::ElementsAre(1, 3, 3))
                << "the king alone, then three of his blades, then the buyer with two of them";
        }
        stage().windows()->closeAll();
    }
    EXPECT_FALSE(chapter()) << "no row of the line is left, so the settlement counts the story as cleared";
    EXPECT_TRUE(DB::LoadKeyToBool(DBKey::IsClear));

    // What the line pays: the first bout's prize and the champion's armour, the best blade, the buyer's armour.
    EXPECT_EQ(heroPiece("护心甲")->f_zhushuxing, 750);
    EXPECT_EQ(heroPiece("黑铁甲")->f_zhushuxing, 1500);
    EXPECT_EQ(heroPiece("赤霄剑")->f_zhushuxing, 75);
    EXPECT_EQ(heroPiece("玄武甲")->f_zhushuxing, 2100);
}

TEST_F(OlderLine, TheSmithsBladeFollowsTheBoutsWithThem)
{
    // No win keeps the grade that the chapter starts with; beating the elder gives the best, whatever came before.
    const struct {
        std::deque<bool> outcomes;
        QString blade;
        int grade;
    } cases[]{
        {{true, false}, "生铁剑", 45},
        {{true, true, false}, "精钢剑", 60},
        {{true, true, true}, "赤霄剑", 75},
    };
    for (const auto& expected : cases) {
        resetServices();
        beginLife({.age = 30});
        create(2);
        ASSERT_EQ(chapter()->f_intparam1, 45);
        chapter()->f_qixian = 0;
        story::awaitChapter();
        // The manor, then the bouts: the younger brother's and, after a win, the elder's.
        play(expected.outcomes, {"赐教", "再来", "剑"});
        EXPECT_EQ(heroPieces(expected.blade), 1) << expected.blade.toStdString();
        EXPECT_EQ(heroPiece(expected.blade)->f_zhushuxing, expected.grade);
        EXPECT_TRUE(talk::results().contains("获得了 「" + M_GItem::GetEntity(expected.blade)->f_chnname + "」"))
            << talk::results().toStdString();
        EXPECT_EQ(chapter()->f_questtype, QuestType::主线_3);
    }
}

TEST_F(OlderLine, EachDeadlyFightLostEndsTheLifeInDeathAndLeavesTheRow)
{
    const struct {
        int chapter;
        int age;
        std::deque<bool> outcomes;
        int step;
    } cases[]{
        {1, 20, {false}, 2}, {2, 30, {false}, 2},       {3, 40, {false}, 2},
        {4, 55, {false}, 2}, {4, 55, {true, false}, 3}, {4, 55, {true, true, false}, 4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(QString("chapter %1 step %2").arg(expected.chapter).arg(expected.step).toStdString());
        resetServices();
        beginLife({.age = expected.age});
        if (expected.chapter > 1)
            create(expected.chapter - 1);
        create(expected.chapter);
        ASSERT_EQ(M_RenWu::CountEntities(), 1) << "the chapter before has ended";
        chapter()->f_qixian = 0;
        story::awaitChapter();
        play(expected.outcomes);

        // The battle shows a plain loss: the death is told after it, by the fade.
        EXPECT_THAT(deathSigns, testing::Each(false));
        const GameOverWindow* over = findScreen<GameOverWindow>();
        ASSERT_TRUE(over);
        EXPECT_FALSE(over->property("isRetirement").toBool());
        EXPECT_TRUE(over->property("detail").toString().contains("闯荡江湖多年后与世长辞，享年"));
        ASSERT_TRUE(chapter());
        EXPECT_EQ(chapter()->f_step, expected.step);
    }
}

TEST_F(OlderLine, ABoutLostAtTheTournamentStillEndsTheChapterAndAPrizeMayComeTwice)
{
    beginLife();
    create(1);
    chapter()->f_qixian = 0;
    story::awaitChapter();
    play({true, false});
    EXPECT_EQ(chapter()->f_questtype, QuestType::主线_2);
    EXPECT_EQ(heroPieces("护心甲"), 0) << "a lost first bout earns nothing";

    GameDialogue::sendToQuests("主线2拳套");
    GameDialogue::sendToQuests("主线2拳套");
    EXPECT_EQ(heroPieces("黑铁拳套"), 2);
}

TEST_F(OlderLine, TheStartComesBackEveryYearUntilTheChapterIsPlayed)
{
    beginLife({.age = 20});
    create(1);
    chapter()->f_qixian = 0;
    story::awaitChapter();
    talk::choose("今年还不是时候");
    EXPECT_EQ(chapter()->f_step, 1);
    story::awaitChapter();
    EXPECT_EQ(conversations().title(), "ZhuXian1");
    EXPECT_EQ(conversations().variable("mission_step").toInt(), 1);
}

// The chronicle opened at ten, before anything is written in it, is the yard where the line begins; a year later, or
// with any quest in it, it is only the chronicle.
TEST_F(OlderLine, TheChronicleAtTenWithNothingInItOpensTheYard)
{
    const struct {
        int age;
        bool hasQuest;
        bool opens;
    } cases[]{{10, false, true}, {11, false, false}, {10, true, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.age << " " << expected.hasQuest);
        resetServices();
        beginLife({.age = expected.age});
        if (expected.hasQuest)
            GameQuest::CreateQuest({QuestType::主线_00, M_Npc::GetEntity(QString(instructorKey))});
        GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
        const bool isYard = conversations().isActive() && conversations().title() == "ZhuXian1";
        EXPECT_EQ(isYard, expected.opens);
        if (!isYard)
            continue;
        EXPECT_EQ(GameDialogue::Npc()->f_name, "郭教头");
        EXPECT_EQ(conversations().variable("mission_step").toInt(), 0);
        EXPECT_EQ(conversations().variable("zhujuename").toString(), fullName(hero()));
        talk::leave();
        ASSERT_TRUE(chapter());
        EXPECT_EQ(chapter()->f_questtype, QuestType::主线_1);
        EXPECT_TRUE(findScreen<JiYaoWindow>()) << "the chronicle stays open under the yard";
    }
}

// In an ordinary first year the chronicle cannot be opened while the instructor talks or his lesson guides every tap,
// and the lesson's end writes the training goal into it: by the time it can be opened, the yard is not there.
TEST_F(OlderLine, AnOrdinaryFirstYearWritesTheGoalBeforeTheChronicleCanBeOpened)
{
    beginLife({.age = 10});
    ASSERT_EQ(M_RenWu::CountEntities(), 0);
    EXPECT_EQ(conversations().title(), "ZhuXian_00") << "the first morning opens with the life";
    talk::choose("打抱不平");
    talk::listen();
    ASSERT_TRUE(GameTutor::isShowing()) << "the training lesson follows";
    EXPECT_EQ(M_RenWu::CountEntities(), 0);
    tutorial::follow();
    talk::leave();
    EXPECT_FALSE(GameTutor::isShowing());
    ASSERT_TRUE(chapter());
    EXPECT_EQ(chapter()->f_questtype, QuestType::主线_00);

    GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
    EXPECT_FALSE(GameDialogue::isShowing());
}

// Both tellings in one life: the yard at ten, and the newer first chapter from the sect's welcome at fourteen, both due
// at twenty. Each year's end starts one due chapter, the older first as its row is older; while the player puts it
// off, it comes first again, and once it has been played the newer one starts the year after. Neither shuts the other
// out.
TEST_F(OlderLine, WithBothTellingsEachYearsEndStartsOneChapterAndTheNewerFollowsTheOlder)
{
    beginLife({.age = 10, .sect = MenPai::武当派});
    GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
    talk::leave();
    stage().windows()->closeAll();
    const auto passYear = [] {
        GameDialogue::stop();
        GameQuest::nextYear();
        hero()->f_old += 1;
    };
    while (hero()->f_old < 14)
        passYear();
    GameDialogue::SetNPC(heroSteward());
    CreateZhuXianQuest(1);
    const auto row = [](QuestType type) {
        return M_RenWu::FindEntity([&](const M_RenWu& quest) { return quest.f_questtype == type; });
    };
    ASSERT_TRUE(row(QuestType::主线_1));
    ASSERT_TRUE(row(QuestType::主线_正01));
    while (hero()->f_old < 20)
        passYear();
    EXPECT_EQ(row(QuestType::主线_1)->f_qixian, 0);
    EXPECT_EQ(row(QuestType::主线_正01)->f_qixian, 0);

    ZhuJue::NextYearDialogue(ZhuJue::EventStep);
    EXPECT_EQ(conversations().title(), "ZhuXian1");
    talk::choose("今年还不是时候");
    passYear();
    ZhuJue::NextYearDialogue(ZhuJue::EventStep);
    EXPECT_EQ(conversations().title(), "ZhuXian1") << "put off, the older chapter comes first again";
    play();
    EXPECT_TRUE(row(QuestType::主线_2));
    EXPECT_TRUE(row(QuestType::主线_正01));

    stage().windows()->closeAll();
    passYear();
    ZhuJue::NextYearDialogue(ZhuJue::EventStep);
    EXPECT_EQ(conversations().title(), "ZhuXian_Z01") << "the newer chapter's turn, one year late";
}

} // namespace
} // namespace liunian
