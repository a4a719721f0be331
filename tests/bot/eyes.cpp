/*
 * Finds what no player should see by reading the properties that a screen class adds to Screen,
 * through Qt's meta-object system. A screen seen for the first time is read at once and then again
 * on every changed signal. Each value is unpacked down to single numbers and texts, and the first
 * fault found goes to fail with the names of the class and the property.
 */
#include "bot/eyes.h"

#include "bot/steps.h"
#include "engine/Screen.h"
#include "engine/files.h"
#include "engine/rich_text.h"

#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <cmath>

namespace liunian::bot {
namespace {

constexpr const char* watchedMark = "isWatched";

QString faultOfPicture(const QString& path)
{
    // Layers are split at '|', and whatever follows '~' is no part of the file name: "Ui/a~x|Ui/b"
    // looks for art/Ui/a.svg and art/Ui/b.svg.
    for (const QString& layer : path.split('|', Qt::SkipEmptyParts)) {
        if (!QFile::exists(sharePath("art/" + layer.section('~', 0, 0) + ".svg")))
            return "the missing picture " + layer;
    }
    return {};
}

QString faultOfText(const QString& text)
{
    static const QRegularExpression picture("^(Texture|Scenery|Ui)/");
    // Unfilled places, tags that were not understood, and arithmetic gone wrong.
    static const QRegularExpression slip(R"(%[2-9]|\[/?em\d\]|</?(color|size)|\b(nil|nan|inf)\b|[-+]-\d)");
    if (text.contains(picture))
        return faultOfPicture(text);
    // Searched after the markup is resolved, so only what is left over counts, such as the doubled
    // sign in "+-5".
    return toPlainText(text).contains(slip) ? "the text " + text.simplified() : QString();
}

QString faultOf(const QVariant& value)
{
    // Most texts are shown over and over.
    static QSet<QString> soundTexts;

    // Calls faultOf again for each part, so lists within maps are followed to any depth.
    const auto firstFaultOf = [](const auto& values) {
        for (const QVariant& part : values) {
            if (const QString fault = faultOf(part); !fault.isEmpty())
                return fault;
        }
        return QString();
    };
    switch (value.typeId()) {
    case QMetaType::QVariantMap: return firstFaultOf(value.toMap());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return firstFaultOf(value.toList());
    case QMetaType::Float:
    case QMetaType::Double: return std::isfinite(value.toDouble()) ? QString() : "a number that is none";
    case QMetaType::QString: break;
    default: return {};
    }
    const QString text = value.toString();
    if (soundTexts.contains(text))
        return {};
    // Remembered before it is judged, which does no harm because a fault ends the run.
    soundTexts.insert(text);
    return faultOfText(text);
}

void read(const Screen& screen)
{
    const QMetaObject& type = *screen.metaObject();
    // Starting at Screen's own property count skips what Screen and QObject declare.
    for (int index = Screen::staticMetaObject.propertyCount(); index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        if (const QString fault = faultOf(property.read(&screen)); !fault.isEmpty())
            fail(QString("%1.%2 shows %3").arg(type.className(), property.name(), fault));
    }
}

} // namespace

void lookAtScreens()
{
    for (Screen* screen : std::vector(Screen::openScreens())) {
        if (screen->property(watchedMark).toBool())
            continue;
        // Marked before the first read, so that a later look does not connect the screen twice and
        // read it double on each change.
        screen->setProperty(watchedMark, true);
        QObject::connect(screen, &Screen::changed, [screen] { read(*screen); });
        read(*screen);
    }
}

} // namespace liunian::bot
