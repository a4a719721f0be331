// Code, views and conversations name each other, and the pictures and sounds, by plain texts. Without these checks a
// misspelt name would only show when a player came upon it.

#include "engine/ConversationRunner.h"
#include "engine/files.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tools/checks/Checker.h"
#include "tools/checks/script_checks.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace liunian {
namespace {

// A way of writing a name in a kind of file; the pattern's first group is the name.
struct Mention {
    const char* files;
    const char* pattern;
    const char* kind;
    bool (*exists)(const QString& name);
};

bool isHandler(const QString& name)
{
    return Handlers::all().contains(name);
}

// The titles that a script which did not load may hold: the load's fault names it, and its conversations are not
// missing, only unread.
QSet<QString>& unreadTitles()
{
    static QSet<QString> titles;
    return titles;
}

bool isTitle(const QString& name)
{
    return conversations().titles().contains(name) || unreadTitles().contains(name);
}

bool isCharacter(const QString& name)
{
    return name == "ZhuJue" || M_Npc::GetEntity(name);
}

// A scene is played in front of a picture of Scenery/.
bool isScenery(const QString& name)
{
    return Checker::hasPicture("Scenery/" + name);
}

constexpr const char* handlerCall = R"re(\b(?:call|handler)[ (]"(\w+)"(?! *\.\.))re";

constexpr Mention inScripts[] = {
    {"*.lua", handlerCall, "handler", isHandler},
    {"*.lua", R"re(\b(?:play|jump)[ (]"(\w+)"(?! *\.\.))re", "conversation", isTitle},
    {"*.lua", R"re(\b(?:TX|role|ShowTouXiang",)[ (]"([^":]+)"(?! *\.\.))re", "character", isCharacter},
    {"*.lua", R"re((?:ShowScenery", *|scenery = )"([^"]+)"(?! *\.\.))re", "scenery", isScenery},
};

constexpr Mention inCode[] = {
    {"*.cpp", R"re(StartConversation\([^;{"]*\{"(\w+)"(?! *\+))re", "conversation", isTitle},
    {"*.cpp", R"re((?:GameDialogue::start\(|\.conversation = |QuestDialogueInfo \w+\{)"(\w+)"(?! *\+))re",
     "conversation", isTitle},
    {"*.cpp", R"re("((?:Ui|Icon|Scenery|Texture)/[^"%]*[^"/_%])"(?! *\+))re", "picture", Checker::hasPicture},
    {"*.cpp", R"re("((?:ground|place)/[^"%]*[^"/_%])"(?! *\+))re", "scenery", isScenery},
    {"*.qml", R"re("((?:Ui|Icon|Scenery|Texture)/[^"]*[^"/_])"(?! *\+))re", "picture", Checker::hasPicture},
};

// The texts of a folder's files, by their path in the project.
QMap<QString, QString> readSources(Checker& check, const QString& folder, const QString& filter)
{
    const QDir root(check.sourceFolder());
    QMap<QString, QString> texts;
    for (QDirIterator files(root.filePath(folder), {filter}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QByteArray bytes;
        const Status status = readFile(files.next(), bytes);
        check.expect(bool(status), status.message());
        texts[root.relativeFilePath(files.filePath())] = QString::fromUtf8(bytes);
    }
    return texts;
}

void checkMentions(Checker& check, const QString& folder, const Mention& mention)
{
    const QRegularExpression pattern(mention.pattern);
    const QMap<QString, QString> sources = readSources(check, folder, mention.files);
    for (const auto& [path, text] : sources.asKeyValueRange()) {
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
            if (mention.exists(match.captured(1)))
                continue;
            const qsizetype line = text.first(match.capturedStart()).count('\n') + 1;
            check.expect(
                false,
                QString("%1:%2: no %3 \"%4\"").arg(path, QString::number(line), mention.kind, match.captured(1)));
        }
    }
}

const ContentCheck names([](Checker& check) {
    const QString folder = check.sourceFolder() + "/content/conversations";
    const Status loaded = conversations().load(folder);
    check.expect(bool(loaded), loaded.message());
    unreadTitles() = loaded ? QSet<QString>() : titlesInUnreadScripts(folder, loaded.message());
    for (const Mention& mention : inScripts)
        checkMentions(check, "content/conversations", mention);
    for (const Mention& mention : inCode)
        checkMentions(check, "src", mention);
});

// The other way round: a handler that no script calls is something that the player cannot do.
const ContentCheck uncalledHandlers([](Checker& check) {
    // These serve affairs that talk, and menu entries with a parameter. The game has neither.
    QStringList accountedFor{"AM", "AD", "AffairMessage", "QuestMessage2"};

    const QString scripts = readSources(check, "content/conversations", "*.lua").values().join('\n');
    for (const char* pattern : {handlerCall, R"re(\b([A-Z]{2})(?: "|\())re"}) {
        for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(scripts))
            accountedFor << match.captured(1);
    }
    for (const QString& name : Handlers::all().keys() + HostFunctions::all().keys())
        check.expect(accountedFor.contains(name), "no conversation calls the handler " + name);
});

template <class Sound>
void checkSounds(Checker& check, const QString& folder)
{
    for (const Sound sound : enumMembers<Sound>()) {
        const QString file = "sound/" + folder + '/' + enumName(sound) + ".wav";
        check.expect(QFile::exists(sharePath(file)), "no " + file);
    }
}

const ContentCheck sounds([](Checker& check) {
    checkSounds<BGM>(check, "music");
    checkSounds<SE>(check, "effects");
});

} // namespace
} // namespace liunian
