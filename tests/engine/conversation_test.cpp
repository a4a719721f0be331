/*
 * Writes small Lua scripts to the data folder, loads them into the conversation runner and plays
 * them, checking lines, choices, variables and reported errors. Scripts reach C++ through the
 * handlers declared here, which leave their marks in a shared trace or in the runner's variables.
 * A large part feeds the runner scripts that fail, loop, search or allocate without end, and
 * expects an error naming file and line, with the runner still usable afterwards. Each test loads
 * its scripts before it starts a conversation.
 */
#include "engine/ConversationRunner.h"
#include "engine/files.h"
#include "staging/talk.h"
#include "support/GameTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <ctime>

namespace liunian {
namespace {

using testing::HasSubstr;

// Shared by the handlers and the tests. Loading clears it, so a test sees the notes made since its
// own last load.
QStringList trace;

const Handlers handlers{
    {"Note", [](const QString& text) { trace << text; }},
    {"Double", [](int number) { conversations().setVariable("doubled", 2 * number); }},
    {"Replace",
     [](const QString& title) {
         // Starting from inside a handler must wait until the handler has returned, since the
         // script that called it is still running. The note on the next line proves the order.
         conversations().start(title);
         trace << "handler returns";
     }},
};

class Conversations : public GameTest {
protected:
    // Writes the given files and loads the whole folder. It deletes nothing, so a file from an
    // earlier load in the same test stays unless its name is given again. The status is returned
    // rather than checked, because some tests expect it to report a fault.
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
    // An unset variable is nil, so the entry guarded by var.never_set drops out of the menu
    // without leaving a gap. The jump leaves the first conversation for good, so its closing line
    // is not heard after the deal.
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
    // Variables are set before the start because the script reads them as it runs: a price of 21
    // goes to the handler, which stores 42 for the question to show.
    conversations().setVariable("price", 21);
    conversations().setVariable("who", "客官");
    conversations().start("Shop");

    conversations().advance();
    EXPECT_EQ(talk::listen(), "客官，42 文。");
    EXPECT_EQ(talk::choices(), QStringList({"成交", "算了"}));
    talk::choose("成交");
    // The jump has already led to the other conversation, whose line is spoken with "me" and
    // therefore has the player's voice.
    EXPECT_EQ(conversations().line().voice, ConversationRunner::Voice::Player);
    EXPECT_EQ(talk::listen(), "告辞。");
    EXPECT_FALSE(conversations().isActive());
    EXPECT_EQ(conversations().variable("sold"), true);
}

TEST_F(Conversations, AMenuNamesTheWayOutThatItsScriptMarks)
{
    ASSERT_TRUE(load({{"a.lua", R"(
        conversation("Gate", function()
          choose { { "叩门" }, var.closed and { "翻墙" }, { "绕道", leaves = true }, { "等天亮" } }
          choose { { "叩门" }, { "等天亮" } }
        end))"}}));
    conversations().start("Gate");
    // The marked entry stands third in the script, but the second is not offered because
    // var.closed is unset. Among the three left it has index 1, counted from zero.
    EXPECT_EQ(conversations().wayOut(), 1) << "counted among the choices offered";
    talk::choose("叩门");
    // The mark belongs to one menu and must not carry over to the next, which marks nothing.
    EXPECT_EQ(conversations().wayOut(), std::nullopt);
    talk::choose("叩门");
    EXPECT_EQ(conversations().wayOut(), std::nullopt);
}

TEST_F(Conversations, AHandlerReplacesItsOwnConversationOnceItHasReturned)
{
    ASSERT_TRUE(load({{"a.lua", R"(
        conversation("First", function() call("Replace", "Second"); call("Note", "first goes on") end)
        conversation("Second", function() call("Note", "second begins"); say "二" end))"}}));
    conversations().start("First");

    // The note "first goes on" is missing from the trace: once the handler has returned, the first
    // conversation is given up at that call and the rest of its body does not run.
    EXPECT_EQ(trace, QStringList({"handler returns", "second begins"}));
    EXPECT_EQ(conversations().title(), "Second");
    EXPECT_EQ(talk::listen(), "二");
}

TEST_F(Conversations, AFaultEndsTheConversationAndNamesItsPlace)
{
    // Each pair is a script body and a part of the error it must cause. The two memory cases
    // differ in kind: one asks for a gibibyte at once, the other keeps up to 400 texts of a
    // mebibyte each in the variables, so the limit has to count what variables hold as well as
    // single requests.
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
        {"for n = 1, 400 do var['v' .. n] = ('x'):rep(1 << 20) end", "not enough memory"},
        {"say 'a\\0b'", "a line holds a NUL character"},
        {"ask('x', { { 'a\\0b' } })", "a choice holds a NUL character"},
        {"string.find('x', '[a')", "malformed pattern (missing ']')"},
        {"string.find('x', '(x')", "unfinished capture"},
        {"string.gsub('x', 'x', '%2')", "invalid capture index %2"},
        {"string.find(('a'):rep(300), ('a?'):rep(300))", "the pattern is too complex"},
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

// Every way a pattern can backtrack, and a plain search that compares without end, in every search of the library.
TEST_F(Conversations, ASearchThatWouldHoldTheGameIsStoppedAtItsLine)
{
    // In the first search, 34 optional letters stand before 34 required ones on a text of 34. It
    // matches when every optional letter takes nothing, which greedy matching tries last, after
    // about 2 to the 34th (17 billion) other ways. The plain search compares up to 4096 letters at
    // each of some 8 million places. The last entry repeats a search of about 2 million
    // comparisons in a loop.
    const QByteArray searches[] = {
        "string.find(('a'):rep(34), ('a?'):rep(34) .. ('a'):rep(34))",
        "string.match(('a'):rep(40), ('a*'):rep(40) .. 'b')",
        "string.find(('a'):rep(40), ('a+'):rep(40) .. 'b')",
        "string.find(('a'):rep(60), ('.-'):rep(12) .. 'b')",
        "string.find(('('):rep(1 << 20), '%b()')",
        "string.find(('ab'):rep(1 << 16), '%f[a].-%f[b]x')",
        "string.find(('a'):rep(6000), '(a*)(a*)%1%2b')",
        "for _ in ('a'):rep(34):gmatch(('a?'):rep(34) .. ('a'):rep(34)) do end",
        "local _ = ('a'):rep(34):gsub(('a?'):rep(34) .. ('a'):rep(34), '')",
        "string.find(('a'):rep(1 << 23), ('a'):rep(1 << 12) .. 'b', 1, true)",
        "for _ = 1, 1e9 do string.find(('a'):rep(1 << 14), ('a'):rep(1 << 7) .. 'b') end",
    };
    for (const QByteArray& search : searches) {
        ASSERT_TRUE(load({{"a.lua", "conversation('Search', function()\n" + search + "\nend)"}}));
        // Started after the load, so that the limit of five seconds covers the search and not the
        // writing and reading of files.
        QElapsedTimer clock;
        clock.start();
        conversations().start("Search");
        EXPECT_LT(clock.elapsed(), 5'000) << search.constData();
        EXPECT_THAT(takeErrors().toStdString(),
                    testing::AllOf(HasSubstr("a.lua:2"), HasSubstr("the pattern searches the text without end")))
            << search.constData();
    }
}

TEST_F(Conversations, TextsSearchAsTheLanguageSays)
{
    // Each pair is a Lua expression and all its results, joined by spaces. In 'hello world' the
    // match 'o w' runs from the fifth letter to the seventh, hence "5 7". With a replacement
    // table, false and a missing key both leave the match as it was, yet it is still counted: "1
    // $y $z 3".
    const std::pair<const char*, const char*> searches[] = {
        {"string.find('hello world', 'o w')", "5 7"},
        {"string.find('hello', 'l+')", "3 4"},
        {"string.find('a.b', '.', 1, true)", "2 2"},
        {"string.find('abc', 'b', -1)", "nil"},
        {"string.find('abc', '', 10)", "nil"},
        {"string.find('THE (quick) fox', '%((%a+)%)')", "5 11 quick"},
        {"string.match('key = value', '(%w+)%s*=%s*(%w+)')", "key value"},
        {"string.match('  x', '()x()')", "3 4"},
        {"string.match('[[x]] y', '%b[]')", "[[x]]"},
        {"string.match('abcabc!', '^(abc)%1')", "abc"},
        {"string.match('x = 10', '^%s*(%d+)')", "nil"},
        {"string.match('a1 b22', '%a(%d-)$')", "22"},
        {"string.match('a]b', '[]]')", "]"},
        {"string.match('a-b', '[%-]')", "-"},
        {"string.match('a\\0x', '%z()')", "3"},
        {"string.gsub('THE (quick) fox', '%f[%a]%a+', '<%0>')", "<THE> (<quick>) <fox> 3"},
        {"string.gsub('hello world', '(%w+)', '%1 %1', 1)", "hello hello world 1"},
        {"string.gsub('$x $y $z', '%$(%w)', { x = 1, y = false })", "1 $y $z 3"},
        {"string.gsub('abc', '%w', function(c) if c ~= 'b' then return c:upper() end end)", "AbC 3"},
        {"string.gsub('abc', '', '-')", "-a-b-c- 4"},
        {"string.gsub('abc', '^', '>')", ">abc 1"},
        {"string.gsub('a,b,,c', ',?([^,]*)', '<%1>')", "<a><b><><c> 4"},
        {"(function() local t = {} for k, v in ('a=1, b=2'):gmatch('(%w+)=(%w+)') do t[#t + 1] = k .. v end "
         "return table.concat(t, ',') end)()",
         "a1,b2"},
        {"(function() local n = 0 for _ in ('abc'):gmatch('x*') do n = n + 1 end return n end)()", "4"},
        {"(function() local t = {} for w in ('one two three'):gmatch('%a+', 5) do t[#t + 1] = w end "
         "return table.concat(t, ',') end)()",
         "two,three"},
    };
    // A result may be nil, which would end a table early if its length were measured. table.pack
    // keeps the count in n, so a search that finds nothing shows as "nil" and not as an empty
    // line.
    QByteArray script =
        "local function show(...) local t = table.pack(...) for i = 1, t.n do t[i] = tostring(t[i]) end "
        "return table.concat(t, ' ', 1, t.n) end\n";
    // The expression serves as the title too. It stands in long brackets of level two because some
    // expressions contain "]]", which would close plain ones, and because backslashes stay as
    // written there, so the title equals the text passed to start.
    for (const auto& [search, _] : searches)
        script += QByteArray("conversation([==[") + search + "]==], function() say(show(" + search + ")) end)\n";
    ASSERT_TRUE(load({{"a.lua", script}}));
    for (const auto& [search, result] : searches) {
        conversations().start(search);
        EXPECT_EQ(conversations().line().text.toStdString(), result) << search;
    }
}

// Filling the memory with small values is stopped at the limit, not after the collector has swept it once for each.
TEST_F(Conversations, AScriptThatFillsTheMemoryIsStoppedSoonAndLeavesRoomForTheNext)
{
    // Every round makes a new text of over a hundred letters and keeps it in the table, so the
    // collector finds nothing to free and memory can only grow until the limit.
    ASSERT_TRUE(load({{"a.lua", "conversation('Fill', function()\n"
                                "local t = {} while true do t[#t + 1] = ('x'):rep(100) .. #t end\n"
                                "end)\n"
                                "conversation('Next', function() say(('y'):rep(3)) end)"}}));
    // Processor time of this thread, which a busy machine does not stretch as it does the clock on the wall.
    const auto cpuMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        // Whole milliseconds: 1 second and 250,000,000 nanoseconds give 1250.
        return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
    };
    const auto before = cpuMilliseconds();
    conversations().start("Fill");
    EXPECT_LT(cpuMilliseconds() - before, 2'000);
    EXPECT_THAT(takeErrors().toStdString(), testing::AllOf(HasSubstr("a.lua:2"), HasSubstr("not enough memory")));
    // This conversation builds a text of its own, so it succeeds only if the failed one's memory
    // can be used again.
    conversations().start("Next");
    EXPECT_EQ(conversations().line().text, "yyy");
}

TEST_F(Conversations, ALoopAroundAHandlerIsStoppedEarly)
{
    // Each round does almost nothing in Lua but makes a full call into C++. The trace counts the
    // calls that got through, so its size shows how early the loop was stopped.
    ASSERT_TRUE(load({{"a.lua", "conversation('Loop', function() while true do call('Note', 'again') end end)"}}));
    conversations().start("Loop");
    EXPECT_THAT(takeErrors().toStdString(), HasSubstr("runs without end"));
    EXPECT_LT(trace.size(), 5000);
}

TEST_F(Conversations, EndlessRestartsAndUnknownTitlesOpenNothing)
{
    // The conversation replaces itself from its own handler, so no single run is long, but the
    // chain has no end. The runner has to break it, and the error must name the title, as it must
    // for a title that does not exist.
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
    // The method call on a text works only if texts still have their library after the failed
    // load. gsub returns the new text and a count; the line shows the first.
    conversations().start("Texts");
    EXPECT_EQ(conversations().line().text, "a+b");
}

TEST_F(Conversations, ABrokenFileLeavesTheOthersWorking)
{
    // The call is left open at the end of the file, so this fails while the file is parsed, before
    // any of it runs. The other file must still be loaded.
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
        // Within one reading the counters go on from one start to the next. In the second reading
        // "1 1" must come again, although the first had reached "2 2".
        for (const char* line : {"1 1", "2 2"}) {
            conversations().start("Count");
            EXPECT_EQ(conversations().line().text, line);
        }
        conversations().start("Fault");
        EXPECT_THAT(takeErrors().toStdString(), HasSubstr("a.lua:10: a line has no text"));
    }
    // Same file name, new text: an earlier reading of that name must not be used in its place.
    ASSERT_TRUE(load({{"a.lua", "conversation('Count', function() say 'changed' end)"}}));
    conversations().start("Count");
    EXPECT_EQ(conversations().line().text, "changed");
}

} // namespace
} // namespace liunian
