#include "engine/ConversationRunner.h"
#include "engine/files.h"
#include "staging/talk.h"
#include "support/GameTest.h"

#include <QDir>

namespace liunian {
namespace {

using testing::HasSubstr;

QStringList trace;

const Handlers handlers{
    {"Note", [](const QString& text) { trace << text; }},
    {"Double", [](int number) { conversations().setVariable("doubled", 2 * number); }},
    {"Replace",
     [](const QString& title) {
         conversations().start(title);
         trace << "handler returns";
     }},
};

class Conversations : public GameTest {
protected:
    static Status load(const QMap<QString, QByteArray>& files)
    {
        trace.clear();
        QDir().mkpath(dataPath("scripts"));
        for (const QString& name : files.keys())
            EXPECT_TRUE(replaceFile(dataPath("scripts/" + name), files[name]));
        return conversations().load(dataPath("scripts"));
    }
};

TEST_F(Conversations, LinesChoicesAndVariablesGoBothWays)
{
    ASSERT_TRUE(load({{"a.lua", R"(
        conversation("Shop", function()
          call("Double", var.price)
          ask("[var=who]，[var=doubled] 文。", {
            var.never_set and { "赊账" },
            { "成交", function() var.sold = true; jump "Bye" end },
            { "算了" },
          })
          say "不送。"
        end)
        conversation("Bye", function() me "告辞。" end))"}}));
    conversations().setVariable("price", 21);
    conversations().setVariable("who", "客官");
    conversations().start("Shop");

    conversations().advance();
    EXPECT_EQ(talk::listen(), "客官，42 文。");
    EXPECT_EQ(talk::choices(), QStringList({"成交", "算了"}));
    talk::choose("成交");
    EXPECT_EQ(conversations().line().voice, ConversationRunner::Voice::Player);
    EXPECT_EQ(talk::listen(), "告辞。");
    EXPECT_FALSE(conversations().isActive());
    EXPECT_EQ(conversations().variable("sold"), true);
}

TEST_F(Conversations, AHandlerReplacesItsOwnConversationOnceItHasReturned)
{
    ASSERT_TRUE(load({{"a.lua", R"(
        conversation("First", function() call("Replace", "Second"); call("Note", "first goes on") end)
        conversation("Second", function() call("Note", "second begins"); say "二" end))"}}));
    conversations().start("First");

    EXPECT_EQ(trace, QStringList({"handler returns", "second begins"}));
    EXPECT_EQ(conversations().title(), "Second");
    EXPECT_EQ(talk::listen(), "二");
}

TEST_F(Conversations, AFaultEndsTheConversationAndNamesItsPlace)
{
    const std::pair<QByteArray, const char*> faults[] = {
        {"while true do end", "runs without end"},
        {"sya 'x'", "unknown global 'sya'"},
        {"counter = 1", "unknown global 'counter'"},
        {"io.open('x')", "unknown global 'io'"},
        {"call 'Nothing'", "unknown handler"},
        {"call('Double', 'two')", "another kind of argument"},
        {"choose { false }", "nothing to choose"},
        {"play 'Missing'", "no conversation is titled"},
        {"local s = string.rep('x', 1 << 30)", "not enough memory"},
        {"string.find(('a'):rep(40), ('a*'):rep(40) .. 'b')", "may search the text without end"},
        {"setmetatable({}, { __gc = function() while true do end end })", "may not have __gc"},
        {"setmetatable(_G, nil)", "protected metatable"},
        {"getmetatable('').__index = {}", "index a string value"},
        {"string.rep = nil", "the library may not be changed"},
        {"rawset(_G, 'left', 1)", "unknown global 'rawset'"},
    };
    for (const auto& [body, complaint] : faults) {
        ASSERT_TRUE(load({{"a.lua", "conversation('Bad', function()\n" + body + "\nend)"}}));
        conversations().start("Bad");
        EXPECT_FALSE(conversations().isActive());
        EXPECT_THAT(takeErrors().toStdString(), testing::AllOf(HasSubstr("a.lua:2"), HasSubstr(complaint)));
    }
}

TEST_F(Conversations, ALoopAroundAHandlerIsStoppedEarly)
{
    ASSERT_TRUE(load({{"a.lua", "conversation('Loop', function() while true do call('Note', 'again') end end)"}}));
    conversations().start("Loop");
    EXPECT_THAT(takeErrors().toStdString(), HasSubstr("runs without end"));
    EXPECT_LT(trace.size(), 5000);
}

TEST_F(Conversations, EndlessRestartsAndUnknownTitlesOpenNothing)
{
    ASSERT_TRUE(load({{"a.lua", "conversation('Loop', function() call('Replace', 'Loop') end)"}}));
    for (const char* title : {"Loop", "Missing"}) {
        conversations().start(title);
        EXPECT_FALSE(conversations().isActive());
        EXPECT_THAT(takeErrors().toStdString(), HasSubstr(title));
    }
}

TEST_F(Conversations, AFileThatFailsWithAnythingIsNamedAndPassedOver)
{
    const Status status = load({{"a.lua", "\nerror(setmetatable({}, { __tostring = function() return {} end }))"},
                                {"b.lua", "conversation('Fine', function() end)"}});
    EXPECT_THAT(status.message().toStdString(), HasSubstr("a.lua:2: the script raised a table"));
    EXPECT_EQ(conversations().titles(), QStringList{"Fine"});
    // Texts still search, and a script cannot leave a mark on them for the next.
    ASSERT_TRUE(load({{"a.lua", "conversation('Texts', function() say(('a-b'):gsub('%-', '+')) end)"}}));
    conversations().start("Texts");
    EXPECT_EQ(conversations().line().text, "a+b");
}

TEST_F(Conversations, ABrokenFileLeavesTheOthersWorking)
{
    const Status status = load({{"a.lua", "\nconversation("}, {"b.lua", "conversation('Fine', function() end)"}});
    EXPECT_THAT(status.message().toStdString(), HasSubstr("a.lua:2"));
    EXPECT_EQ(conversations().titles(), QStringList{"Fine"});
}

// The game reads its scripts again at every start: what a life left in them must be gone, and a text that changed must
// be read as it now is.
TEST_F(Conversations, ScriptsReadAgainStartAfreshAndAsTheyNowAre)
{
    const QByteArray counting = R"(
local tally = use "tally"
local count = 0
conversation("Count", function()
  count = count + 1
  tally.seen = tally.seen + 1
  say(count .. " " .. tally.seen)
end)
conversation("Fault", function()
  say()
end))";
    for (int reading = 0; reading < 2; ++reading) {
        ASSERT_TRUE(load({{"a.lua", counting}, {"tally.lua", "return { seen = 0 }"}}));
        for (const char* line : {"1 1", "2 2"}) {
            conversations().start("Count");
            EXPECT_EQ(conversations().line().text, line);
        }
        conversations().start("Fault");
        EXPECT_THAT(takeErrors().toStdString(), HasSubstr("a.lua:10: a line has no text"));
    }
    ASSERT_TRUE(load({{"a.lua", "conversation('Count', function() say 'changed' end)"}}));
    conversations().start("Count");
    EXPECT_EQ(conversations().line().text, "changed");
}

} // namespace
} // namespace liunian
