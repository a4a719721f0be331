// The nine levels of a known art drawn as one picture: a segment for each level, tall for those that the art's manuals
// allow and flat for the rest, filled for those reached, and a round mark at the end of each volume. A segment that a
// change of level fills or empties fades to its new colour.
#pragma once

#include "app/DrawnItem.h"

#include <array>

namespace liunian {

// The base named in full, for QML's type registrar to find it.
class LevelBar : public liunian::DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(int limit MEMBER m_limit WRITE setLimit NOTIFY limitChanged)
    // How far the segments have faded from the colours that they had when the level last changed: 0 to 1.
    Q_PROPERTY(qreal fade MEMBER m_fade WRITE setFade NOTIFY fadeChanged)
    Q_PROPERTY(QColor reached MEMBER m_reached WRITE setReached NOTIFY looksChanged)
    Q_PROPERTY(QColor unreached MEMBER m_unreached WRITE setUnreached NOTIFY looksChanged)
    Q_PROPERTY(QColor markReached MEMBER m_markReached NOTIFY looksChanged)
    Q_PROPERTY(QColor markUnreached MEMBER m_markUnreached NOTIFY looksChanged)
    Q_PROPERTY(QColor numeralReached MEMBER m_numeralReached NOTIFY looksChanged)
    Q_PROPERTY(QColor numeralUnreached MEMBER m_numeralUnreached NOTIFY looksChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY looksChanged)

public:
    static constexpr int levels = 9;
    static constexpr int levelsAVolume = 3;

    explicit LevelBar(QQuickItem* parent = nullptr);

    int level() const { return m_level; }
    void setLevel(int level);
    void setLimit(int limit);
    void setFade(qreal fade);
    void setReached(const QColor& colour);
    void setUnreached(const QColor& colour);

    // The colour of a segment as it is drawn now.
    QColor colourOf(int segment) const;
    // Where each part lies, in the item's own units.
    QRectF segmentRect(int segment) const;
    QRectF markRect(int volume) const;
    void paint(QPainter* painter) override;

signals:
    void levelChanged();
    void limitChanged();
    void fadeChanged();

private:
    QColor settledColourOf(int segment) const;

    int m_level = 0;
    int m_limit = 0;
    qreal m_fade = 1;
    std::array<QColor, levels> m_fadingFrom;
    QColor m_reached;
    QColor m_unreached;
    QColor m_markReached;
    QColor m_markUnreached;
    QColor m_numeralReached;
    QColor m_numeralUnreached;
    QFont m_font;
};

} // namespace liunian
