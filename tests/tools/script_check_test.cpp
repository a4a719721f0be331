#include "engine/ConversationRunner.h"
#include "engine/files.h"
#include "tools/checks/script_checks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace liunian {
namespace {

// A copy of the game's conversations, in which a test may plant faults.
class PlantedScripts : public testing::Test {
protected:
    PlantedScripts()
    {
        const QDir from(sharePath("conversations"));
        for (QDirIterator file(from.path(), {"*.lua"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString relative = from.relativeFilePath(file.next());
            QDir(m_folder.path()).mkpath(QFileInfo(relative).path());
            QFile::copy(file.filePath(), m_folder.filePath(relative));
        }
    }
    ~PlantedScripts() override { EXPECT_TRUE(conversations().load(sharePath("conversations"))); }

    void edit(const QString& file, const QString& from, const QString& to)
    {
        QByteArray bytes;
        ASSERT_TRUE(readFile(m_folder.filePath(file), bytes));
        QString text = QString::fromUtf8(bytes);
        ASSERT_TRUE(text.contains(from)) << qPrintable(from);
        ASSERT_TRUE(replaceFile(m_folder.filePath(file), text.replace(from, to).toUtf8()));
    }

    QStringList faults() const { return checkScriptsAgainstKinds(m_folder.path()); }

    // What the plants added to the faults of the game's own scripts, each once.
    QStringList planted(const QStringList& before) const
    {
        QStringList added = faults();
        for (const QString& fault : before)
            added.removeOne(fault);
        return added;
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(PlantedScripts, TheGamesOwnScriptsAgreeWithTheirKinds)
{
    EXPECT_EQ(faults(), QStringList());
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

TEST_F(PlantedScripts, AFileThatDoesNotLoadIsNamedOnceAndItsConversationsAreNotCalledUnwritten)
{
    const QStringList before = faults();
    edit("quests/leader_trial.lua", R"(QM "报告试炼3")", R"(QM "报告试炼3" ))");

    const QStringList found = planted(before);
    EXPECT_EQ(found.size(), 1) << qPrintable(found.join('\n'));
    EXPECT_TRUE(found.value(0).startsWith("quests/leader_trial.lua:")) << qPrintable(found.join('\n'));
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
