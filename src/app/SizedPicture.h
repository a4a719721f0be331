// An item that shows one picture, made at the size at which the window shows it: it is polished again whenever that
// size may have changed (its own size, the canvas's scale, the screen's pixel ratio, another window), and its
// `updatePolish` makes the picture and shows it with `setPicture`.
#pragma once

#include <QImage>
#include <QQuickItem>

namespace liunian {

class SizedPicture : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SizedPicture(QQuickItem* parent = nullptr);

signals:
    // What the picture shows has changed: it is made again. The properties that decide it notify it.
    void looksChanged();

protected:
    const QImage& picture() const { return m_picture; }
    // Whether the window has yet to show the picture.
    bool isPictureNew() const { return m_isPictureNew; }
    // Returns whether the image differs from the one before; the caller asks for the frame.
    bool setPicture(const QImage& image);

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage m_picture;
    bool m_isPictureNew = false;
};

} // namespace liunian
