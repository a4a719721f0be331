#include "tools/checks/script_checks.h"

#include "engine/ConversationRunner.h"
#include "engine/Registry.h"
#include "engine/Steps.h"
#include "engine/files.h"
#include "tools/checks/Checker.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <set>

namespace liunian {
namespace {

// How a script sends a message to a family, with the key as the pattern's first group. A key built at run time is
// not followed by a closing quote and the end of the call, and is left to the tests.
struct Sending {
    const char* family;
    const char* pattern;
};

constexpr Sending sendings[] = {
    {"quest", R"re(\bQM[ (]"([^"]+)"(?! *\.\.))re"},
    {"quest", R"re(call\("QuestMessage2?", *"([^"]+)"\))re"},
    {"quest", R"re(effort\.fight\("[^"]*", *"([^"]+)"\))re"},
    {"affair", R"re(\bAM[ (]"([^"]+)"(?! *\.\.))re"},
    {"affair", R"re(call\("AffairMessage", *"([^"]+)"\))re"},
    {"affair", R"re(affair\.(?:fight|dare)\("[^"]*", *"([^"]+)"\))re"},
    {"event", R"re(event\.send[ (]"([^"]+)"(?! *\.\.))re"},
    {"event", R"re(event\.choice\("[^"]*", *"([^"]+)"\))re"},
    {"event", R"re(call\("EventMessage", *"([^"]+)"\))re"},
};

QList<DeclaredKind> allKinds()
{
    QList<DeclaredKind> kinds = DeclaredScript::all();
    for (const RegistryBase* family : RegistryBase::all())
        kinds << family->declared();
    return kinds;
}

struct Sent {
    QString path;
    qsizetype line = 0;
    QString family;
    QString key;
    QString conversation; // The one that the sending line lies in, if it is known.
};

QString nameOf(const DeclaredKind& kind)
{
    return kind.family + ' ' + kind.name;
}

bool answers(const DeclaredKind& kind, const QString& key)
{
    return kind.script.answers.contains(key) || kind.script.returns.contains(key);
}

// A file of the game by its path under src/, any other as the compiler named it.
QString shownPath(const QString& file)
{
    return isGameSource(file) ? "src/" + file : file;
}

// Where a kind's key was written, as "src/…:N: ", or nothing where that cannot be told. A key of the kind's own table
// stands on its entry. A key of the kind's data was entered by the family's shape, on a line that does not hold it:
// it stands where the kind's data names it, the first line that holds it in quotes, if only one file of the game does.
class KeyLines {
public:
    explicit KeyLines(QString sources) : m_sources(std::move(sources)) {}

    // The line of the `nth` entry of the key in the kind's table, counted from 0.
    QString of(const DeclaredKind& kind, const QString& key, int nth = 0) const
    {
        if (m_sources.isEmpty())
            return {};
        for (const auto& [entered, where] : kind.script.keySites) {
            if (entered != key || nth-- > 0)
                continue;
            const QString file = sourcePath(where.file);
            if (isGameSource(file) && lines(file).value(qsizetype(where.line) - 1).contains(quoted(key)))
                return QString("%1:%2: ").arg(shownPath(file)).arg(where.line);
            break;
        }
        return firstLineHolding(key);
    }

private:
    static QString quoted(const QString& key) { return '"' + key + '"'; }

    const QStringList& lines(const QString& file) const
    {
        const auto known = m_files.find(file);
        if (known != m_files.end())
            return *known;
        QByteArray bytes;
        static_cast<void>(readFile(QDir(m_sources).filePath(file), bytes));
        return *m_files.insert(file, QString::fromUtf8(bytes).split('\n'));
    }

    QString firstLineHolding(const QString& key) const
    {
        if (!m_isWholeTreeRead) {
            const QDir root(m_sources);
            for (QDirIterator files(m_sources, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
                 files.hasNext();)
                lines(root.relativeFilePath(files.next()));
            m_isWholeTreeRead = true;
        }
        QString found;
        for (const auto& [file, text] : m_files.asKeyValueRange()) {
            const auto holding = std::ranges::find_if(
                text, [&](const QString& line) { return line.section("//", 0, 0).contains(quoted(key)); });
            if (holding == text.end())
                continue;
            if (!found.isEmpty())
                return {};
            found = QString("%1:%2: ").arg(shownPath(file)).arg(holding - text.begin() + 1);
        }
        return found;
    }

    QString m_sources;
    mutable QMap<QString, QStringList> m_files;
    mutable bool m_isWholeTreeRead = false;
};

// What the scripts may send besides the keys that they send as they stand: every text that they hold, since a key is
// often handed to a helper that sends it, and the shapes of the keys that they build, as `prefix .. "战斗" .. n`.
struct Mentions {
    QSet<QString> texts;
    QList<std::pair<QString, QRegularExpression>> shapes; // By family.

    bool contain(const QString& family, const QString& key) const
    {
        return texts.contains(key) || std::ranges::any_of(shapes, [&](const auto& shape) {
                   return shape.first == family && shape.second.match(key).hasMatch();
               });
    }
};

const QRegularExpression textLiteral(R"re("((?:[^"\\\n]|\\.)*)")re");
const QRegularExpression builtSending(R"re(\b(QM|AM|event\.send)\s*\((?!\s*"[^"]*"\s*\))([^\n]*)\)\s*(?:end\b|$))re",
                                      QRegularExpression::MultilineOption);

// The shape of a key that a script builds: its texts as they stand, anything else as a wildcard; a format's
// placeholders likewise. None for a key whose every part is built, which could be anything.
std::optional<QRegularExpression> shapeOf(const QString& expression)
{
    QString pattern;
    qsizetype fixed = 0;
    const auto addText = [&](const QString& text) {
        static const QRegularExpression placeholder("%0?\\d*[sd]");
        qsizetype from = 0;
        for (const QRegularExpressionMatch& hole : placeholder.globalMatch(text)) {
            pattern += QRegularExpression::escape(text.mid(from, hole.capturedStart() - from));
            fixed += hole.capturedStart() - from;
            pattern += hole.captured().endsWith('d') ? "\\d+" : ".*";
            from = hole.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(from));
        fixed += text.size() - from;
    };
    if (const QRegularExpressionMatch format =
            QRegularExpression(R"re(^\(\s*"([^"]*)"\s*\)\s*:\s*format\b)re").match(expression);
        format.hasMatch()) {
        addText(format.captured(1));
    } else {
        for (const QString& part : expression.split("..")) {
            const QString trimmed = part.trimmed();
            if (trimmed.size() >= 2 && trimmed.startsWith('"') && trimmed.endsWith('"'))
                addText(trimmed.mid(1, trimmed.size() - 2));
            else if (!pattern.endsWith(".*"))
                pattern += ".*";
        }
    }
    if (fixed < 1)
        return std::nullopt;
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

Mentions mentionsIn(const QString& folder)
{
    static const QMap<QString, QString> families{{"QM", "quest"}, {"AM", "affair"}, {"event.send", "event"}};
    Mentions mentions;
    for (QDirIterator files(folder, {"*.lua"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QByteArray bytes;
        if (!readFile(files.next(), bytes))
            continue;
        const QString text = QString::fromUtf8(bytes);
        for (const QRegularExpressionMatch& literal : textLiteral.globalMatch(text))
            mentions.texts.insert(literal.captured(1));
        for (const QRegularExpressionMatch& built : builtSending.globalMatch(text)) {
            if (const auto shape = shapeOf(built.captured(2)))
                mentions.shapes.emplaceBack(families.value(built.captured(1)), *shape);
        }
    }
    return mentions;
}

// The conversation whose own lines hold the line; none for a line of a function that several share.
QString conversationAt(const QString& path, qsizetype line)
{
    for (const QString& title : conversations().titles()) {
        for (const ConversationRunner::Extent& extent : conversations().extents(title)) {
            if ((extent.file == path || extent.file.endsWith('/' + path)) && line >= extent.first &&
                line <= extent.last)
                return title;
        }
    }
    return {};
}

// Every key that the scripts send, with the conversation that sends it.
QList<Sent> sentKeys(const QString& folder, QStringList& faults)
{
    QList<Sent> sent;
    const QDir root(folder);
    for (QDirIterator files(folder, {"*.lua"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QByteArray bytes;
        if (const Status status = readFile(files.next(), bytes); !status) {
            faults << status.message();
            continue;
        }
        const QString text = QString::fromUtf8(bytes);
        const QString path = root.relativeFilePath(files.filePath());
        for (const Sending& sending : sendings) {
            for (const QRegularExpressionMatch& match : QRegularExpression(sending.pattern).globalMatch(text)) {
                const qsizetype line = text.first(match.capturedStart()).count('\n') + 1;
                sent << Sent{path, line, sending.family, match.captured(1), conversationAt(path, line)};
            }
        }
    }
    return sent;
}

// A key that a kind's own conversation sends must be answered by that kind, or by something that answers for its whole
// family; any other key by some kind of the family. A key that a kind answers must be sent by a script, unless the
// game itself sends it.
void checkKeys(const QString& folder, const QList<DeclaredKind>& kinds, const KeyLines& keyLines, QStringList& faults)
{
    std::set<std::pair<QString, QString>> familyWide;
    for (const auto& [family, key] : MessageKeys::all())
        familyWide.emplace(family, key);
    QMap<QString, QList<const DeclaredKind*>> owners;
    for (const DeclaredKind& kind : kinds) {
        for (const QString& title : kind.script.conversations)
            owners[title] << &kind;
    }

    const QList<Sent> sent = sentKeys(folder, faults);
    std::set<std::pair<QString, QString>> sentByScripts;
    for (const Sent& send : sent) {
        sentByScripts.emplace(send.family, send.key);
        if (familyWide.contains({send.family, send.key}))
            continue;
        QList<const DeclaredKind*> own;
        for (const DeclaredKind* kind : owners.value(send.conversation)) {
            if (kind->family == send.family)
                own << kind;
        }
        const auto isAnswered = [&](const DeclaredKind* kind) { return answers(*kind, send.key); };
        if (std::ranges::any_of(own, isAnswered))
            continue;
        const QString where = QString("%1:%2: ").arg(send.path).arg(send.line);
        QStringList others;
        for (const DeclaredKind& kind : kinds) {
            if (kind.family == send.family && answers(kind, send.key))
                others << nameOf(kind);
        }
        if (own.isEmpty() && !others.isEmpty())
            continue;
        if (own.isEmpty())
            faults << where + QString("no %1 answers \"%2\"").arg(send.family, send.key);
        else
            faults << where + QString("\"%1\" sends \"%2\" to the %3, which does not answer it%4")
                                  .arg(send.conversation, send.key, nameOf(*own.front()),
                                       others.isEmpty() ? QString() : "; only the " + others.join(", ") + " does");
    }

    const Mentions mentions = mentionsIn(folder);
    for (const DeclaredKind& kind : kinds) {
        for (const QString& key : kind.script.answers) {
            if (!sentByScripts.contains({kind.family, key}) && !mentions.contain(kind.family, key))
                faults << keyLines.of(kind, key) + QString("the %1 answers \"%2\", which no script sends: mark it as "
                                                           "sent by the game, or drop it")
                                                       .arg(nameOf(kind), key);
        }
    }
    for (const auto& [family, key] : familyWide) {
        if (!sentByScripts.contains({family, key}) && !mentions.contain(family, key) &&
            !MessageKeys::offered().contains({family, key}))
            faults << QString("\"%1\" is answered for every %2, and no script sends it: drop it").arg(key, family);
    }
}

// A step by its number in a script, or a branch chosen by the step outside a conversation in steps, escapes the check
// of steps against their branches: compared with a number, set to one, or looking up a table of the script's own.
const QRegularExpression stepLiteral(
    R"re(\b(?:var\.)?(?:mission_)?step\s*(?:==|~=|<=|>=|<|>)\s*-?\d|-?\d\s*(?:==|~=|<=|>=|<|>)\s*(?:var\.)?(?:mission_)?step\b|\bvar\.(?:mission_)?step\s*=(?!=)\s*-?\d|\[\s*var\.(?:mission_)?step\s*\])re");

void checkStepLiterals(const QString& folder, QStringList& faults)
{
    const QDir root(folder);
    for (QDirIterator files(folder, {"*.lua"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QByteArray bytes;
        if (!readFile(files.next(), bytes))
            continue;
        const QString path = root.relativeFilePath(files.filePath());
        const QStringList lines = QString::fromUtf8(bytes).split('\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const QString code = lines[line].section("--", 0, 0);
            if (const QRegularExpressionMatch match = stepLiteral.match(code); match.hasMatch())
                faults << QString("%1:%2: \"%3\" takes a step by its number: branch on it by the name that its kind "
                                  "declares")
                              .arg(path)
                              .arg(line + 1)
                              .arg(match.captured(0));
        }
    }
}

} // namespace

QSet<QString> titlesInUnreadScripts(const QString& folder, const QString& loadFaults)
{
    QSet<QString> titles;
    for (const QString& fault : loadFaults.split('\n', Qt::SkipEmptyParts)) {
        QByteArray bytes;
        if (!readFile(QDir(folder).filePath(fault.section(':', 0, 0)), bytes))
            continue;
        for (const QRegularExpressionMatch& literal : textLiteral.globalMatch(QString::fromUtf8(bytes)))
            titles.insert(literal.captured(1));
    }
    return titles;
}

namespace {

void checkSteps(const QList<DeclaredKind>& kinds, const QSet<QString>& unread, QStringList& faults)
{
    // Who sets each step of each conversation in steps.
    QMap<QString, QMap<int, QString>> setters;
    for (const DeclaredKind& kind : kinds) {
        const QString title = kind.script.conversations.value(0);
        for (const ScriptStep& step : kind.script.steps)
            setters[title][step.number] = kind.family + ' ' + kind.name;
    }

    for (const QString& title : conversations().titles()) {
        const QList<int> branches = conversations().branches(title);
        for (const int step : branches) {
            if (!setters.value(title).contains(step))
                faults << QString("%1: \"%2\" has lines for step %3, which nothing sets")
                              .arg(conversations().origin(title), title)
                              .arg(step);
        }
        for (const auto& [step, setter] : setters.value(title).asKeyValueRange()) {
            if (!branches.contains(step))
                faults << QString("%1: \"%2\" has no lines for step %3, which the %4 sets")
                              .arg(conversations().origin(title), title)
                              .arg(step)
                              .arg(setter);
        }
    }
    for (const DeclaredKind& kind : kinds) {
        for (const QString& title : kind.script.conversations) {
            if (!conversations().titles().contains(title) && !unread.contains(title))
                faults << QString("the %1 %2 names the conversation \"%3\", which nobody wrote")
                              .arg(kind.family, kind.name, title);
        }
    }
}

} // namespace

QStringList checkStepsSet(const QList<DeclaredKind>& kinds, const std::map<QString, std::map<int, int>>& sites)
{
    QStringList faults;
    const auto setIn = [&](const QString& file, std::optional<int> number) {
        const auto site = sites.find(file);
        return number && site != sites.end() && site->second.contains(*number);
    };
    std::map<QString, std::set<int>> declaredIn;
    for (const DeclaredKind& kind : kinds) {
        for (const ScriptStep& step : kind.script.steps) {
            const QString file = sourcePath(step.file);
            declaredIn[file].insert(step.number);
            if (step.reachedAt)
                declaredIn[file].insert(*step.reachedAt);
            const auto byShape = [&](std::optional<int> number) {
                return number && kind.script.setByShape.contains(*number);
            };
            if (byShape(step.number) || byShape(step.reachedAt) || setIn(file, step.number) ||
                setIn(file, step.reachedAt))
                continue;
            faults << QString("%1:%2: the %3 declares the step \"%4\" (%5), which nothing in its file sets")
                          .arg(shownPath(file))
                          .arg(step.line)
                          .arg(nameOf(kind), step.name)
                          .arg(step.number);
        }
    }
    for (const auto& [file, numbers] : sites) {
        for (const auto& [number, line] : numbers) {
            if (!declaredIn[file].contains(number))
                faults << QString("%1:%2: sets step %3, which no kind in this file declares")
                              .arg(shownPath(file))
                              .arg(line)
                              .arg(number);
        }
    }
    return faults;
}

namespace {

// What the game's own sources set, as the program noted it; a test's file may set steps of its own.
std::map<QString, std::map<int, int>> stepsSetInTheGame()
{
    std::map<QString, std::map<int, int>> sites;
    for (const auto& [file, numbers] : stepsSetByFile()) {
        if (isGameSource(file))
            sites.emplace(file, numbers);
    }
    return sites;
}

// A step given otherwise than through `engine/Steps.h` could be anything: the variables are named only there, and a
// step kept in a row or a plot and shown again is never a bare number.
const QRegularExpression namedStepVariable(R"re("(?:mission_)?step")re");
const QRegularExpression keptNumber(R"re(ConversationStep::kept\(\s*-?\d)re");
// An affair's row is given its step only by `createRow` and `moveTo`, which take a `ConversationStep`, so that what the
// row holds is a step that the kind declares; a row's step written by hand could be any number.
const QRegularExpression
    rowStepWrite(R"re((?:\+\+|--)\s*[\w()]+(?:->|\.)f_step\b|\bf_step\s*(?:[-+*/]?=(?!=)|\+\+|--))re");

// A row's step read back and compared with a bare number escapes the check of the steps against what the kinds
// declare, as it would in a script: compare it with the constant that names the step. So too a switch on the step
// whose cases are numbers.
const QRegularExpression stepAgainstNumber(
    R"re((?:\bstep\(\)|\bf_step\b)\s*(?:==|!=|<=|>=|<(?!<)|>(?!>))\s*-?\d|(?<![\w.])-?\d+\s*(?:==|!=|<=|>=|<|>)\s*(?:\w+(?:\(\))?(?:\.|->))*(?:step\(\)|f_step\b))re");
const QRegularExpression switchOnStep(R"re(\bswitch\s*\(\s*(?:\w+(?:\(\))?(?:\.|->))*(?:step\(\)|f_step)\s*\))re");
const QRegularExpression numberedCase(R"re(\bcase\s+-?\d)re");

bool isAffairSource(const QString& path, const QString& text)
{
    return !path.startsWith("encounters/affairs/AffairClass.") &&
           (path.startsWith("encounters/affairs/") || text.contains("AffairKind<"));
}

QStringList checkStepWritesIn(const QString& sourceFolder)
{
    QStringList faults;
    const QDir root(sourceFolder);
    for (QDirIterator files(sourceFolder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QByteArray bytes;
        if (const Status status = readFile(files.next(), bytes); !status) {
            faults << status.message();
            continue;
        }
        const QString path = root.relativeFilePath(files.filePath());
        if (path.startsWith("engine/Steps.") || path.startsWith("tools/checks/"))
            continue;
        const QString text = QString::fromUtf8(bytes);
        const bool isAffair = isAffairSource(path, text);
        const QStringList lines = text.split('\n');
        // The depth of braces at which a switch on the step stands while its cases are read, and -1 elsewhere.
        qsizetype depth = 0;
        qsizetype switchDepth = -1;
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const QString code = lines[line].section("//", 0, 0);
            const QString where = QString("src/%1:%2: ").arg(path).arg(line + 1);
            if (code.contains(switchOnStep))
                switchDepth = depth;
            depth += code.count('{') - code.count('}');
            if (depth <= switchDepth && !code.contains(switchOnStep))
                switchDepth = -1;
            const QRegularExpressionMatch compared = stepAgainstNumber.match(code);
            if (compared.hasMatch() || (switchDepth >= 0 && code.contains(numberedCase)))
                faults << where +
                              QString(
                                  "\"%1\" takes a step by its number: compare it with the constant that names the step")
                                  .arg(compared.hasMatch() ? compared.captured(0).trimmed()
                                                           : numberedCase.match(code).captured(0));
            if (isAffair && code.contains(rowStepWrite))
                faults << where + "writes the affair's row step by hand: give it with moveTo(LIUNIAN_STEP(…)), which "
                                  "the check holds to the steps that the kind declares";
            if (const QRegularExpressionMatch named = namedStepVariable.match(code); named.hasMatch())
                faults << where + QString("names %1 itself: give the conversation its step through engine/Steps.h")
                                      .arg(named.captured(0));
            if (code.contains(keptNumber))
                faults << where + "keeps a step by its number: name it with LIUNIAN_STEP where it is set";
        }
    }
    return faults;
}

const ContentCheck scripts([](Checker& check) {
    for (const QString& fault :
         checkScriptsAgainstKinds(check.sourceFolder() + "/content/conversations", check.sourceFolder() + "/src"))
        check.expect(false, fault);
    for (const QString& fault : checkStepWritesIn(check.sourceFolder() + "/src"))
        check.expect(false, fault);
});

} // namespace

QStringList checkStepWrites(const QString& sourceFolder)
{
    return checkStepWritesIn(sourceFolder);
}

QStringList checkKeysDeclaredOnce(const QList<DeclaredKind>& kinds, const QString& sourcesFolder)
{
    const KeyLines keyLines(sourcesFolder);
    QStringList faults;
    for (const DeclaredKind& kind : kinds) {
        QSet<QString> seen;
        for (const QString& key : kind.script.answers + kind.script.returns) {
            if (seen.contains(key))
                faults
                    << keyLines.of(kind, key, 1) +
                           QString("the %1 declares \"%2\" twice: only the first is answered").arg(nameOf(kind), key);
            seen << key;
        }
    }
    return faults;
}

QStringList checkScriptsAgainstKinds(const QString& conversationsFolder, const QString& sourcesFolder)
{
    QStringList faults;
    const Status loaded = conversations().load(conversationsFolder);
    if (!loaded)
        faults << loaded.message();
    const QList<DeclaredKind> kinds = allKinds();
    faults << checkKeysDeclaredOnce(kinds, sourcesFolder);
    checkKeys(conversationsFolder, kinds, KeyLines(sourcesFolder), faults);
    checkStepLiterals(conversationsFolder, faults);
    checkSteps(kinds, loaded ? QSet<QString>() : titlesInUnreadScripts(conversationsFolder, loaded.message()), faults);
    faults << checkStepsSet(kinds, stepsSetInTheGame());
    return faults;
}

} // namespace liunian
