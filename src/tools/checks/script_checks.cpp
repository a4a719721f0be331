#include "tools/checks/script_checks.h"

#include "engine/ConversationRunner.h"
#include "engine/Registry.h"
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

std::set<std::pair<QString, QString>> answeredKeys(const QList<DeclaredKind>& kinds)
{
    std::set<std::pair<QString, QString>> keys;
    for (const DeclaredKind& kind : kinds) {
        for (const QString& key : kind.script.answers)
            keys.emplace(kind.family, key);
    }
    for (const auto& [family, key] : MessageKeys::all())
        keys.emplace(family, key);
    return keys;
}

void checkKeys(const QString& folder, const QList<DeclaredKind>& kinds, QStringList& faults)
{
    const auto answered = answeredKeys(kinds);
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
                if (answered.contains({sending.family, match.captured(1)}))
                    continue;
                const qsizetype line = text.first(match.capturedStart()).count('\n') + 1;
                faults << QString("%1:%2: no %3 answers \"%4\"")
                              .arg(path)
                              .arg(line)
                              .arg(sending.family, match.captured(1));
            }
        }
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

void checkSteps(const QList<DeclaredKind>& kinds, QStringList& faults)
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
            if (!conversations().titles().contains(title))
                faults << QString("the %1 %2 names the conversation \"%3\", which nobody wrote")
                              .arg(kind.family, kind.name, title);
        }
    }
}

const ContentCheck scripts([](Checker& check) {
    for (const QString& fault : checkScriptsAgainstKinds(check.sourceFolder() + "/content/conversations"))
        check.expect(false, fault);
});

} // namespace

QStringList checkScriptsAgainstKinds(const QString& conversationsFolder)
{
    QStringList faults;
    if (const Status loaded = conversations().load(conversationsFolder); !loaded)
        faults << loaded.message();
    const QList<DeclaredKind> kinds = allKinds();
    checkKeys(conversationsFolder, kinds, faults);
    checkStepLiterals(conversationsFolder, faults);
    checkSteps(kinds, faults);
    return faults;
}

} // namespace liunian
