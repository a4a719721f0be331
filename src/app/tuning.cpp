#include "app/tuning.h"

#include "engine/files.h"
#include "engine/rich_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QThreadPool>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <sys/mman.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace liunian {
namespace {

// The face that writes nearly every word.
constexpr const char* brushFamily = "LXGW WenKai";

// Each thread that draws a picture with words in it opens the fonts for itself, and keeps them, with a heap of its own:
// each one more costs some 4 MB late in a life. Pictures wait for one another rarely, since most are drawn ahead.
constexpr int mostDrawingThreads = 1;

// Pictures are made on several threads and dropped on another. Left to itself, each thread's heap would grow to hold
// the largest of them, and never give that memory back.
void returnLargeBlocks()
{
#ifdef __GLIBC__
    constexpr int largestKeptBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, largestKeptBlock);
    // A thread's heap grows by this much at a time, not by the least that it needs: the design data is read on threads
    // of its own, in a great many small blocks.
    constexpr int growth = 4 << 20;
    mallopt(M_TOP_PAD, growth);
#endif
}

// The file of the face of the brush family at that weight, as the system's font configuration finds it; empty if that
// is another family.
QString fileOfFace(int weight)
{
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, brushFamily, FC_WEIGHT, FcTypeInteger, weight,
                                       static_cast<const char*>(nullptr));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    bool isOfFamily = false;
    FcChar8* family = nullptr;
    // A face names its family in several languages.
    for (int name = 0; found && !isOfFamily && FcPatternGetString(found, FC_FAMILY, name, &family) == FcResultMatch;
         ++name)
        isOfFamily = qstrcmp(reinterpret_cast<const char*>(family), brushFamily) == 0;
    QString path;
    if (isOfFamily && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
        path = QFile::decodeName(reinterpret_cast<const char*>(file));
    if (found)
        FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return path;
}

// The game writes in faces of its own, so the system's many rules for choosing among every kind of face, which take
// fontconfig longer to read than the rest of its start, are not read: only where the fonts lie and the few rules that
// decide how the game's faces, and whatever stands in for a missing letter, are drawn, as desktops set them.
constexpr const char* fontConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <match target="pattern">
    <test qual="any" name="family"><string>sans serif</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family"><string>sans</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias>
    <family>sans-serif</family>
    <prefer><family>Noto Sans</family><family>DejaVu Sans</family><family>Verdana</family><family>Arial</family></prefer>
  </alias>
  <alias>
    <family>serif</family>
    <prefer><family>Noto Serif</family><family>DejaVu Serif</family><family>Times New Roman</family></prefer>
  </alias>
  <alias>
    <family>monospace</family>
    <prefer><family>Noto Sans Mono</family><family>DejaVu Sans Mono</family><family>Courier New</family></prefer>
  </alias>
  <selectfont>
    <rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont>
  </selectfont>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

// Made once, before the first use of a font on any thread. A configuration that the player names is read as
// fontconfig's own start reads it; so is the system's, should the game's fail.
void configureFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
            return;
        FcConfig* config = FcConfigCreate();
        if (!config)
            return;
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(fontConfiguration), FcTrue) &&
            FcConfigBuildFonts(config))
            FcConfigSetCurrent(config);
        FcConfigDestroy(config);
    });
}

// A brush face's file, mapped once for every thread; see shareBrushFaces().
struct MappedFace {
    std::unique_ptr<QFile> file;
    uchar* bytes;
    qint64 size;
};

std::vector<MappedFace>& brushFaces()
{
    // Mapped for as long as the game runs.
    static std::vector<MappedFace> mapped;
    return mapped;
}

} // namespace

void tuneProcess()
{
    returnLargeBlocks();
    // The numerals hold nothing else, and until they are added the face stands in for them too.
    QFont::insertSubstitution("Liunian Numerals", brushFamily);

    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(std::min(mostDrawingThreads, QThread::idealThreadCount()));
    pool.setExpiryTimeout(-1);
    // Fonts must not be in use when the application ends.
    qAddPostRoutine([] { QThreadPool::globalInstance()->waitForDone(); });
    // The system's fonts are listed while the game reads its data, and the faces that stand in for the game's own are
    // chosen once for every thread: the first text on the title would otherwise wait for the choice.
    pool.start([] {
        configureFonts();
        QFont font("Liunian Numerals");
        font.setHintingPreference(QFont::PreferNoHinting);
        QFontMetricsF(font).horizontalAdvance("流年 Version 1.0");
    });
}

void openTitleFaces()
{
    configureFonts();
    // The title's two brush buttons and its version line. A size that is missing here is opened as the title is made.
    const std::pair<int, const char*> words[] = {{68, "踏入江湖"}, {52, "经脉"}, {32, "Version"}};
    for (const auto& [pixels, text] : words) {
        QFont font("Liunian Numerals");
        font.setPixelSize(pixels);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Laid out as a text item would, after the same translation of markup: the words' script asks for a face of its
        // own.
        QTextLayout layout(toHtml(QString::fromUtf8(text)), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes())
                run.rawFont().alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
        }
    }
    // The first text item to be laid out also asks for the weight of the application's own face, which is not the
    // game's.
    QFontInfo(QFont()).weight();
}

void shareBrushFaces()
{
    std::vector<MappedFace>& mapped = brushFaces();
    if (!mapped.empty())
        return;
    configureFonts();
    // The system's faces are listed first, here or on the thread that lists them now: listed after the shared ones,
    // they would take their place.
    QFontDatabase::families();
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
        auto file = std::make_unique<QFile>(fileOfFace(weight));
        if (file->fileName().isEmpty() || !file->open(QIODevice::ReadOnly))
            continue;
        if (uchar* bytes = file->map(0, file->size())) {
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), file->size()));
            const qint64 size = file->size();
            mapped.push_back({std::move(file), bytes, size});
        }
    }
}

void returnFreedMemory()
{
#ifdef __GLIBC__
    // Behind any picture that is being drawn. The heaps stay in use meanwhile.
    constexpr int priority = -2;
    QThreadPool::globalInstance()->start([] { malloc_trim(0); }, priority);
#endif
    // Each letter drawn or text shaped brings in the part of a brush face's file around what it reads, and the process
    // keeps those pages: late in a life, most of both files. The system keeps them cached; the next letter brings back
    // what it reads.
    for (const MappedFace& face : brushFaces())
        madvise(face.bytes, size_t(face.size), MADV_DONTNEED);
}

void addNumerals()
{
    for (const char* style : {"Regular", "Bold"})
        QFontDatabase::addApplicationFont(sharePath(QString("fonts/LiunianNumerals-%1.ttf").arg(style)));
}

} // namespace liunian
