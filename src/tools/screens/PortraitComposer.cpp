/*
 * Turns the state of the HeadLayer composer into what the screen shows. portrait() joins the
 * layers' image paths with '|' from back to front, and the buttons change the composer and then
 * refresh the page.
 */
#include "tools/screens/PortraitComposer.h"

namespace liunian {
namespace {

// Indexed by the number of the HeadLayer::Part, so the names must keep to the order of that enum.
const char* const layerNames[HeadLayer::partCount]{"后发", "衣服", "眉毛", "胡子", "脸饰", "前发", "帽子"};

QString layerPath(const QString& sprite, HeadLayer::Tint tint)
{
    QString path = HeadLayer::folder + sprite;
    // A tint is added as eight hex digits, two for each channel: 255, 128, 0, 255 gives
    // "~ff8000ff". A default tint leaves the path bare.
    if (tint != HeadLayer::Tint{})
        path += QString("~%1%2%3%4")
                    .arg(tint.r, 2, 16, QChar('0'))
                    .arg(tint.g, 2, 16, QChar('0'))
                    .arg(tint.b, 2, 16, QChar('0'))
                    .arg(tint.a, 2, 16, QChar('0'));
    return path;
}

} // namespace

QString PortraitComposer::name() const
{
    return m_composer.character() ? QString(m_composer.character()->f_name) : QString();
}

QString PortraitComposer::portrait() const
{
    if (!m_composer.character())
        return {};
    using enum HeadLayer::Part;
    // The back hair lies under the face and everything else over it. This order is not that of
    // layerNames: here the face ornament comes before brows and beard.
    QStringList stack{layerPath(m_composer.shown(houfa).sprite, m_composer.shown(houfa).tint),
                      layerPath(m_composer.face(), {})};
    for (const HeadLayer::Part part : {yifu, lianshi, meimao, huzi, qianfa, maozi})
        stack << layerPath(m_composer.shown(part).sprite, m_composer.shown(part).tint);
    return stack.join('|');
}

QVariantList PortraitComposer::layers() const
{
    QVariantList list;
    for (int part = 0; part < HeadLayer::partCount; ++part)
        list << QVariantMap{{"name", layerNames[part]}, {"label", m_composer.shown(HeadLayer::Part(part)).label}};
    return list;
}

void PortraitComposer::randomChar()
{
    m_composer.randomChar();
    refresh();
}

void PortraitComposer::step(int layer, int by)
{
    if (layer < 0 || layer >= HeadLayer::partCount)
        return;
    m_composer.change(HeadLayer::Part(layer), by);
    refresh();
}

void PortraitComposer::changeColor(int level)
{
    m_composer.changeColor(level);
    refresh();
}

} // namespace liunian
