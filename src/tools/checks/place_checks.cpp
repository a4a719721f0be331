#include "tools/checks/place_checks.h"

#include "engine/files.h"
#include "tables/schema/world.h"
#include "tools/checks/Checker.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

namespace liunian {
namespace {

// Words that name a place, and the pictures that show such a place: by name, by the beginning of a name ("place/", or
// "ground/forest_" for a wood of other trees than pines), or "rooms" for the ground of any kind of room, where the
// night outside does not show.
struct PlaceWords {
    QStringList words;
    QStringList pictures;
};

const std::vector<PlaceWords> sceneWords{
    {{"血池"}, {"ground/bloodpool"}},
    {{"池水", "潭水"}, {"ground/cave", "ground/bloodpool", "game/baix_jiantu"}},
    {{"崖顶", "崖边", "悬崖"}, {"game/lg3_back1", "game/lg3_night"}},
    {{"火光", "篝火", "营火", "火堆", "夜色", "夜深", "三更"},
     {"game/lg3_night", "game/lg3_back2", "fuben/03", "ground/campfire", "ground/street_night", "seclusion", "dusk",
      "rooms"}},
    {{"林子", "林中", "树林"}, {"ground/forest", "ground/forest_", "battle/forest", "battle/forest_"}},
    {{"路旁", "路边", "道上", "路中", "路口", "官道"},
     {"ground/plain", "ground/cart", "ground/campfire", "ground/forest", "ground/forest_", "ground/street", "place/",
      "dusk", "forge"}},
    {{"芦苇", "苇丛", "芦花"},
     {"ground/river", "battle/river", "ground/forest", "ground/forest_", "battle/forest", "battle/forest_",
      "place/云梦泽"}},
    {{"客栈", "酒馆"}, {"ground/inn"}},
    {{"后堂", "堂上", "厅上", "厅里", "屋里", "屋内", "殿内", "殿中"}, {"rooms"}},
    {{"暗巷"}, {"ground/street_night"}},
    {{"巷"}, {"ground/street", "ground/street_night"}},
    {{"街"}, {"ground/street", "ground/street_night", "place/京师", "place/扬州", "place/成都"}},
    {{"擂台"}, {"arena"}},
    {{"雪地"}, {"ground/snow", "place/"}},
    {{"冰洞"}, {"ground/icecave"}},
    {{"翻倒一辆", "翻倒的货车", "翻倒的镖车", "车翻"}, {"ground/cart"}},
};

// A district's name says its kind by one of its own words, or else by the word it ends in (枫林渡 is a ferry, 雪松林 a
// wood); here the pictures are the kinds of `scene`.
const std::vector<PlaceWords> ownWords{
    {{"聚义"}, {"bandit"}},
    {{"粮草"}, {"granary"}},
    {{"花神"}, {"flower"}},
    {{"罗刹"}, {"cult"}},
    {{"追魂"}, {"den"}},
    {{"血池"}, {"bloodpool"}},
    {{"药", "丹房"}, {"medicine"}},
    {{"木人"}, {"hall"}},
    {{"鬼门", "黄泉"}, {"ghost_road"}},
    {{"杏"}, {"forest_apricot"}},
    {{"竹林"}, {"forest_bamboo"}},
    {{"枯木"}, {"forest_bare"}},
    // The secret realm is the door of the challenge tower, whose keeper receives there.
    {{"秘境"}, {"tower"}},
};
const std::vector<PlaceWords> endings{
    {{"客栈"}, {"inn"}},
    {{"武馆"}, {"hall"}},
    {{"镖局"}, {"agency"}},
    {{"寺"}, {"temple"}},
    {{"洞"}, {"cave"}},
    {{"林"}, {"forest", "snow"}},
    {{"坪"}, {"terrace", "drill_terrace"}},
    {{"渡", "溪", "堤", "荡"}, {"river"}},
    {{"潭"}, {"river", "cave"}},
    {{"雪山"}, {"snow"}},
    {{"泉"}, {"desert"}},
    {{"巷"}, {"street"}},
};

// The grounds of the kinds of room that the districts name.
QStringList rooms()
{
    QStringList grounds{"battle/室内"};
    M_Area::ForEachEntity([&](const M_Area& area) {
        if (area.f_groundtype == BattleBackGround::室内 && !area.f_scene.isEmpty())
            grounds << "ground/" + area.f_scene;
    });
    return grounds;
}

bool shows(const QStringList& pictures, const QString& picture, const QStringList& rooms)
{
    return std::ranges::any_of(pictures, [&](const QString& allowed) {
        return allowed == picture ||
               ((allowed.endsWith('/') || allowed.endsWith('_')) && picture.startsWith(allowed)) ||
               (allowed == "rooms" && rooms.contains(picture));
    });
}

} // namespace

QStringList scenesAgainstTheirWords(const QString& conversationsFolder)
{
    QStringList faults;
    for (const PlaceWords& place : sceneWords) {
        for (const QString& picture : place.pictures) {
            if (!picture.endsWith('/') && !picture.endsWith('_') && picture != "rooms" &&
                !Checker::hasPicture("Scenery/" + picture))
                faults << QString("%1 is shown by Scenery/%2, which is not drawn").arg(place.words[0], picture);
        }
    }
    const QStringList roomGrounds = rooms();
    const QRegularExpression scene(R"re((?:ShowScenery", *|scenery = )"([^"]+)")re");
    const QRegularExpression statement(R"(\n(?=\S))");
    // What the narrator tells: a line of its own, or a voice's `scene`, which a script tells as it opens.
    const QRegularExpression narration(R"re((?:\bnarrate[ (]|\bscene = )"([^"]*)")re");
    // Words in quotes are someone's speech, who may speak of a place elsewhere.
    const QRegularExpression speech("「[^」]*」");
    const QDir root(conversationsFolder);
    for (QDirIterator files(root.path(), {"*.lua"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QByteArray bytes;
        if (!readFile(files.next(), bytes))
            continue;
        const QString text = QString::fromUtf8(bytes);
        const auto lineOf = [&](qsizetype at) { return text.first(at).count('\n') + 1; };
        const auto placeSaid = [&](const QString& words) -> std::pair<const PlaceWords*, QString> {
            for (const PlaceWords& place : sceneWords) {
                if (const auto said =
                        std::ranges::find_if(place.words, [&](const QString& word) { return words.contains(word); });
                    said != place.words.end())
                    return {&place, *said};
            }
            return {nullptr, {}};
        };
        struct Scene {
            qsizetype start, end;
            QString picture;
        };
        std::vector<Scene> scenes;
        for (const QRegularExpressionMatch& match : scene.globalMatch(text))
            scenes.push_back({match.capturedStart(), match.capturedEnd(), match.captured(1)});
        for (size_t index = 0; index < scenes.size(); ++index) {
            Scene& shown = scenes[index];
            const qsizetype from = shown.end;
            shown.end = index + 1 < scenes.size() ? scenes[index + 1].start : text.size();
            if (const QRegularExpressionMatch next = statement.match(text, from); next.hasMatch())
                shown.end = std::min(shown.end, next.capturedStart());
            QString words;
            for (const QRegularExpressionMatch& line : narration.globalMatch(text.sliced(from, shown.end - from)))
                words += line.captured(1).remove(speech);
            for (const PlaceWords& place : sceneWords) {
                const auto said =
                    std::ranges::find_if(place.words, [&](const QString& word) { return words.contains(word); });
                if (said == place.words.end() || shows(place.pictures, shown.picture, roomGrounds))
                    continue;
                faults << QString("%1:%2: the scene says %3, which %4 does not show")
                              .arg(root.relativeFilePath(files.filePath()))
                              .arg(lineOf(shown.start))
                              .arg(*said, shown.picture);
                break;
            }
        }
        // Told where the script shows no picture, a line stands on whatever ground its speaker stands on, which may
        // be any: if it names a place, the script must show that place.
        for (const QRegularExpressionMatch& line : narration.globalMatch(text)) {
            const qsizetype at = line.capturedStart();
            if (std::ranges::any_of(scenes, [&](const Scene& shown) { return shown.start <= at && at < shown.end; }))
                continue;
            if (const auto [place, word] = placeSaid(line.captured(1).remove(speech)); place)
                faults << QString("%1:%2: the narration says %3, and no picture of it is shown")
                              .arg(root.relativeFilePath(files.filePath()))
                              .arg(lineOf(at))
                              .arg(word);
        }
    }
    return faults;
}

QStringList districtsAgainstTheirNames()
{
    QStringList faults;
    M_Area::ForEachEntity([&](const M_Area& area) {
        const QString name = area.f_chnname;
        const auto says = [&](const std::vector<PlaceWords>& table, auto&& holds) {
            const auto found = std::ranges::find_if(
                table, [&](const PlaceWords& place) { return std::ranges::any_of(place.words, holds); });
            return found == table.end() ? nullptr : &*found;
        };
        const PlaceWords* said = says(ownWords, [&](const QString& word) { return name.contains(word); });
        if (!said)
            said = says(endings, [&](const QString& word) { return name.endsWith(word); });
        if (said && !said->pictures.contains(area.f_scene))
            faults << QString("%1 (%2) is drawn as %3, where its name says %4")
                          .arg(area.f_name, name, area.f_scene.isEmpty() ? "its place" : "a " + area.f_scene,
                               said->pictures.join(" or "));
    });
    return faults;
}

namespace {

const ContentCheck places([](Checker& check) {
    for (const QString& fault :
         scenesAgainstTheirWords(check.sourceFolder() + "/content/conversations") + districtsAgainstTheirNames())
        check.expect(false, fault);
});

} // namespace
} // namespace liunian
