#include "encounters/affairs/AffairClass.h"
#include "engine/ConversationRunner.h"
#include "engine/KeyTable.h"
#include "engine/Steps.h"
#include "engine/files.h"
#include "tools/checks/Checker.h"
#include "tools/checks/script_checks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace liunian {
namespace {

// A copy of some of the game's files, in which a test may plant faults.
class PlantedCopy {
public:
    PlantedCopy(const QString& from, const QString& under, const QStringList& patterns)
    {
        const QDir source(from);
        const QString top = under.isEmpty() ? source.path() : source.filePath(under);
        for (QDirIterator file(top, patterns, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString relative = source.relativeFilePath(file.next());
            QDir(m_folder.path()).mkpath(QFileInfo(relative).path());
            QFile::copy(file.filePath(), m_folder.filePath(relative));
        }
    }

    QString path() const { return m_folder.path(); }

    void write(const QString& file, const QString& text)
    {
        ASSERT_TRUE(replaceFile(m_folder.filePath(file), text.toUtf8()));
    }

    void edit(const QString& file, const QString& from, const QString& to)
    {
        QByteArray bytes;
        ASSERT_TRUE(readFile(m_folder.filePath(file), bytes));
        QString text = QString::fromUtf8(bytes);
        ASSERT_TRUE(text.contains(from)) << qPrintable(from);
        ASSERT_TRUE(replaceFile(m_folder.filePath(file), text.replace(from, to).toUtf8()));
    }

private:
    QTemporaryDir m_folder;
};

// What the plants added to the faults found before them, each once.
QStringList added(QStringList after, const QStringList& before)
{
    for (const QString& fault : before)
        after.removeOne(fault);
    return after;
}

// A copy of the game's conversations, in which a test may plant faults.
class PlantedScripts : public testing::Test {
protected:
    PlantedScripts() : m_scripts(sharePath("conversations"), {}, {"*.lua"}) {}
    ~PlantedScripts() override { EXPECT_TRUE(conversations().load(sharePath("conversations"))); }

    void write(const QString& file, const QString& text) { m_scripts.write(file, text); }
    void edit(const QString& file, const QString& from, const QString& to) { m_scripts.edit(file, from, to); }

    QStringList faults() const { return checkScriptsAgainstKinds(m_scripts.path(), SOURCES_DIR); }

    // What the plants added to the faults of the game's own scripts, each once.
    QStringList planted(const QStringList& before) const { return added(faults(), before); }

private:
    PlantedCopy m_scripts;
};

TEST_F(PlantedScripts, TheGamesOwnScriptsAgreeWithTheirKinds)
{
    EXPECT_EQ(faults(), QStringList());
}

// An affair that declares a step which nothing in its file sets: its shape opens it, and no more.
class Unfinished : public AffairClass {
public:
    static constexpr auto type = AffairType(1002);

    KindScript script() const override
    {
        return {.conversations = {"A_Unfinished"}, .steps = {{"opening", 0}, {"unset", 1}}, .setByShape = {0}};
    }

private:
    bool cast() override { return false; }
    int weight() const override { return 0; }
    void stage() override {}
    void meet(const Row<M_Npc>&, QuestDialogueInfo&) const override {}
};

// The mistakes that a newcomer makes between a script and its kind, each named by one line of its own: the six of the
// scripts, a key that a kind's data names and nobody sends, an affair's row step written by hand, and a row's step
// compared with a number or switched on by numbers. A key that a kind answers and nobody sends is named at its entry,
// or where the kind's data names it.
TEST_F(PlantedScripts, EveryPlantedMistakeIsNamedOnce)
{
    const QStringList before = faults();
    // A key that nothing answers, and a key that the quest answers and no script sends any more.
    edit("quests/leader_trial.lua", "  QM \"开始试炼2\"\n", "  QM \"开始试炼2\"\n  QM \"开始试炼二\"\n");
    edit("quests/leader_trial.lua", R"(QM "报告试炼3")", R"(say "容我再想想。")");
    // A wish's conversation sends a key that only another wish answers.
    edit("quests/wishes.lua", "      QM \"情缘寻物奖励\"\n", "      QM \"情缘寻物奖励\"\n      QM \"情缘教训奖励\"\n");
    // A branch for a step that nothing sets, in place of the branch of a step that the event sets.
    edit("events/fights.lua", "  failure = function()\n    say \"早劝过你了。",
         "  [7] = function()\n    say \"早劝过你了。");
    // A step that the kind declares, with its lines, and that nothing sets.
    write("affairs/unfinished.lua", R"(local affair = use "lib/affair"

affair.conversation("A_Unfinished", {
  opening = function() affair.finish() end,
  unset = function() affair.finish() end,
})
)");
    const AffairKind<Unfinished> kind(Unfinished::type);
    // A fight's start key that the affair's plan names, and that no script sends any more.
    edit("affairs/clash.lua", "      affair.fight(\"两位都住手，打赢我再说\", \"正邪化解矛盾\"),\n", "");
    // An affair's row given a step by hand, which could be any number.
    PlantedCopy sources(SOURCES_DIR, "encounters/affairs", {"*.cpp", "*.h"});
    const QStringList sourcesBefore = checkStepWrites(sources.path());
    sources.edit("encounters/affairs/milestones/A_HuaShanLunJian.cpp", "moveTo(LIUNIAN_STEP(BoutWon));",
                 "shiJian()->f_step = 7;");
    sources.edit("encounters/affairs/MenuAffair.cpp", "step() == Opening", "step() == 0");
    sources.edit("encounters/affairs/milestones/A_ShaoNianDaHui.cpp", "case Round3:", "case 3:");

    const QStringList found = planted(before) + added(checkStepWrites(sources.path()), sourcesBefore);
    affairKinds().remove(Unfinished::type);
    const QStringList mistakes{
        R"(: "ZhangMenRenWu" sends "开始试炼二" to the quest 掌门试炼, which does not answer it)",
        R"(src/quests/commissions/QMZ_ZhangMenShiLian.cpp:165: the quest 掌门试炼 answers "报告试炼3", which no )"
        "script sends",
        R"("QingYuan_QiuWu" sends "情缘教训奖励" to the quest 情缘_求物, which does not answer it; only the quest )"
        R"(情缘_教训 does)",
        R"("Event_ZhuaBu" has lines for step 7, which nothing sets)",
        R"("Event_ZhuaBu" has no lines for step 2, which the event 抓捕 sets)",
        R"(declares the step "unset" (1), which nothing in its file sets)",
        R"(src/encounters/affairs/fights/A_ZhengXie.cpp:35: the affair 正邪 answers "正邪化解矛盾", which no )"
        "script sends",
        "writes the affair's row step by hand",
        R"(src/encounters/affairs/MenuAffair.cpp:29: "step() == 0" takes a step by its number)",
        R"(src/encounters/affairs/milestones/A_ShaoNianDaHui.cpp:155: "case 3" takes a step by its number)",
    };
    for (const QString& mistake : mistakes) {
        EXPECT_EQ(std::ranges::count_if(found, [&](const QString& fault) { return fault.contains(mistake); }), 1)
            << qPrintable(mistake) << "\n"
            << qPrintable(found.join('\n'));
    }
    EXPECT_EQ(found.size(), mistakes.size()) << qPrintable(found.join('\n'));
}

// An affair whose table holds one key twice, as two fights of a plan coming back under one key would: the first
// entry answers, and the second never does.
class Twice : public AffairClass {
public:
    static constexpr auto type = AffairType(1003);

    KindScript script() const override
    {
        return {.conversations = {"A_Twice"}, .steps = {{"opening", 0}}, .setByShape = {0}};
    }

private:
    bool cast() override { return false; }
    int weight() const override { return 0; }
    void stage() override {}
    const Keys& keys() const override
    {
        static const Keys table{{"两回", &Twice::first}, {"两回", &Twice::second}};
        return table;
    }
    void first() {}
    void second() {}
};

TEST_F(PlantedScripts, AKeyThatAKindDeclaresTwiceIsNamed)
{
    const QStringList before = faults();
    write("affairs/twice.lua", R"(local affair = use "lib/affair"

affair.conversation("A_Twice", {
  opening = function() AM "两回" affair.finish() end,
})
)");
    const AffairKind<Twice> kind(Twice::type);
    const QStringList found = planted(before);
    affairKinds().remove(Twice::type);
    EXPECT_EQ(found, QStringList{R"(the affair 1003 declares "两回" twice: only the first is answered)"});
}

// The steps that each file sets against those that its kinds declare, both ways, on a fixture of its own.
TEST(StepsSet, AStepDeclaredAndNeverSetAndAStepSetAndNeverDeclaredAreNamed)
{
    const auto [set, line] = std::pair(LIUNIAN_STEP(4), __LINE__);
    const QString here = sourcePath(__builtin_FILE());
    ASSERT_TRUE(stepsSetByFile().at(here).contains(set)) << "noted as the program started";
    EXPECT_EQ(stepsSetByFile().at(here).at(set), line) << "with the line that sets it";

    // Set here, declared and never set, set by the shape, and a stage shown at another step than the row's.
    const ScriptStep unset{"unset", 5};
    const QList<DeclaredKind> kinds{
        {"affair",
         "declared",
         {.conversations = {"Test"}, .steps = {{"set", 4}, unset, {"shaped", 6}}, .setByShape = {6}}},
        {"quest", "stage", {.conversations = {"Stage"}, .steps = {{"shown_later", 9, 4}}}},
    };
    // And a step set in a file where no kind declares it.
    const std::map<QString, std::map<int, int>> sites{{here, {{4, line}}}, {"encounters/elsewhere.cpp", {{5, 12}}}};
    EXPECT_EQ(
        checkStepsSet(kinds, sites),
        (QStringList{QString("%1:%2: the affair declared declares the step \"unset\" (5), which nothing in its file "
                             "sets")
                         .arg(here)
                         .arg(unset.line),
                     "src/encounters/elsewhere.cpp:12: sets step 5, which no kind in this file declares"}));
}

// A table answers a key by its first entry, so a key that one kind declares twice is named; two kinds may share one.
TEST(KeysDeclared, AKeyThatOneKindDeclaresTwiceIsNamed)
{
    struct Kind {
        int heard = 0;
        void first() { heard = 1; }
        void second() { heard = 2; }
    };
    const KeyTable<Kind> table{{"问路", &Kind::first}, {"问路", &Kind::second}, {"道别", &Kind::second}};
    Kind kind;
    ASSERT_TRUE(table.answer(kind, "问路"));
    EXPECT_EQ(kind.heard, 1) << "the second entry is never heard";

    const QList<DeclaredKind> kinds{
        {"affair", "twice", {.answers = table.keys(SentBy::Script)}},
        {"affair", "both ways", {.answers = {"比武"}, .returns = {"比武战斗", "比武"}}},
        {"quest", "sharing", {.answers = {"问路", "道别"}, .returns = {"比武战斗"}}},
    };
    EXPECT_EQ(checkKeysDeclaredOnce(kinds),
              (QStringList{R"(the affair twice declares "问路" twice: only the first is answered)",
                           R"(the affair both ways declares "比武" twice: only the first is answered)"}));
}

TEST_F(PlantedScripts, AKeyThatNothingAnswersAndStepsWithoutTheirOtherHalfAreNamed)
{
    const QStringList before = faults();
    // An unanswered key in a quest's script, a branch that no step leads to, and a step left without lines.
    edit("quests/leader_trial.lua", R"(QM "开始试炼3")", R"(QM "开始试炼四")");
    edit("quests/leader_trial.lua", "function trial.awaiting_contribution()", "function trial.unheard_of()");
    edit("events/fights.lua", "  failure = function()\n    say \"早劝过你了。",
         "  [7] = function()\n    say \"早劝过你了。");

    const QStringList found = planted(before);
    EXPECT_EQ(found.size(), 5) << qPrintable(found.join('\n'));
    const auto names = [&](const QString& text) {
        return std::ranges::any_of(found, [&](const QString& fault) { return fault.contains(text); });
    };
    EXPECT_TRUE(names(R"(quests/leader_trial.lua:56: no quest answers "开始试炼四")"));
    EXPECT_TRUE(names(R"(quests/leader_trial.lua:89: 'ZhangMenRenWu' has no step 'unheard_of')"))
        << "a name that the quest does not declare fails as it loads";
    EXPECT_TRUE(names(R"("Event_ZhuaBu" has lines for step 7, which nothing sets)"));
    EXPECT_TRUE(names(R"("Event_ZhuaBu" has no lines for step 2, which the event 抓捕 sets)"));
    EXPECT_TRUE(names("events/fights.lua:"));
    EXPECT_TRUE(names(R"(answers "开始试炼3", which no script sends)")) << "the key that the script no longer sends";
}

TEST_F(PlantedScripts, KeysAreHeldToTheKindWhoseConversationSendsThemAndBack)
{
    const QStringList before = faults();
    // A wish's conversation sends another wish's key; a duty's key is no longer sent by anyone.
    edit("quests/wishes.lua", R"(QM "情缘寻物奖励")", R"(QM "情缘教训奖励")");
    edit("quests/leader_trial.lua", R"(QM "报告试炼3")", R"(say "容我再想想。")");

    const QStringList found = planted(before);
    const auto names = [&](const QString& text) {
        return std::ranges::count_if(found, [&](const QString& fault) { return fault.contains(text); }) == 1;
    };
    EXPECT_TRUE(names(R"("QingYuan_QiuWu" sends "情缘教训奖励" to the quest 情缘_求物, which does not answer it; only )"
                      R"(the quest 情缘_教训 does)"))
        << qPrintable(found.join('\n'));
    EXPECT_TRUE(names(R"(the quest 情缘_求物 answers "情缘寻物奖励", which no script sends)"));
    EXPECT_TRUE(names(R"(answers "报告试炼3", which no script sends)"));
    EXPECT_EQ(found.size(), 3) << qPrintable(found.join('\n'));
}

TEST_F(PlantedScripts, AKeyAnsweredForAWholeFamilyIsHeldToBeingSent)
{
    const QStringList before = faults();
    edit("battle/tournament.lua", R"(QM "WLDH_START")", R"(say "来日再战。")");

    EXPECT_EQ(planted(before),
              QStringList{R"("WLDH_START" is answered for every quest, and no script sends it: drop it)"});
}

TEST_F(PlantedScripts, AFileThatDoesNotLoadIsNamedOnceAndItsConversationsAreNotCalledUnwritten)
{
    const QStringList before = faults();
    edit("quests/leader_trial.lua", R"(QM "报告试炼3")", R"(QM "报告试炼3" ))");

    const QStringList found = planted(before);
    EXPECT_EQ(found.size(), 1) << qPrintable(found.join('\n'));
    EXPECT_TRUE(found.value(0).startsWith("quests/leader_trial.lua:")) << qPrintable(found.join('\n'));
}

// The whole check, as `liunian-content check` runs it, reads the scripts twice, for their keys and steps and for the
// names that they mention: a script that does not load is told once, and its conversations are not called missing.
TEST(WholeCheck, AScriptThatDoesNotLoadIsToldOnce)
{
    PlantedCopy tree(SOURCES_DIR "/..", "content/conversations", {"*.lua"});
    ASSERT_TRUE(QFile::link(SOURCES_DIR, tree.path() + "/src"));
    const auto faults = [&] { return Checker(tree.path(), [](const RowBase&) { return QString(); }).run(); };
    const QStringList before = faults();
    tree.edit("content/conversations/quests/leader_trial.lua", R"(QM "报告试炼3")", R"(QM "报告试炼3" ))");

    const QStringList found = added(faults(), before);
    EXPECT_TRUE(conversations().load(sharePath("conversations")));
    ASSERT_EQ(found.size(), 1) << qPrintable(found.join('\n'));
    EXPECT_TRUE(found[0].startsWith("quests/leader_trial.lua:74: ")) << qPrintable(found[0]);
}

TEST_F(PlantedScripts, AStepTakenByItsNumberOutsideItsBranchesIsNamed)
{
    // Compared with a number, and chosen from a table of the script's own: neither is seen by the check of branches.
    edit("dungeons/tower.lua", "  greeting = function()\n    greet()",
         "  greeting = function()\n    if var.step == 0 then greet() end");
    edit("battle/alley.lua", R"(stepped.declare("MuRenXiang", stepped.number("MuRenXiang", branches), "step"))",
         R"(conversation("MuRenXiang", function() return branches[var.step]() end))");

    const QStringList found = faults();
    const auto names = [&](const QString& file, const QString& text) {
        return std::ranges::any_of(found, [&](const QString& fault) {
            return fault.startsWith(file) && fault.contains(text) && fault.contains("takes a step by its number");
        });
    };
    EXPECT_TRUE(names("dungeons/tower.lua:", R"("var.step == 0")")) << qPrintable(found.join('\n'));
    EXPECT_TRUE(names("battle/alley.lua:", R"("[var.step]")")) << qPrintable(found.join('\n'));
}

} // namespace
} // namespace liunian
