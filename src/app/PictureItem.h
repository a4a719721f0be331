// Shows a picture by its resource path (see PictureRequest), sharp at any size of the window. It shows the whole
// picture, centred, unless it `crops` or `stretches`. An empty path shows nothing. A picture that appears in the
// midst of motion should be `asynchronous`: it may then come a few frames late, but never holds a frame up.
#pragma once

#include "app/SizedPicture.h"
#include "app/pictures.h"

namespace liunian {

// The base named in full, for QML's type registrar to find it.
class PictureItem : public liunian::SizedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path MEMBER m_path NOTIFY looksChanged)
    Q_PROPERTY(bool crops MEMBER m_crops NOTIFY looksChanged)
    Q_PROPERTY(bool stretches MEMBER m_stretches NOTIFY looksChanged)
    Q_PROPERTY(qreal pan MEMBER m_pan NOTIFY looksChanged)
    Q_PROPERTY(bool isRound MEMBER m_isRound NOTIFY looksChanged)
    Q_PROPERTY(bool asynchronous MEMBER m_isAsynchronous NOTIFY looksChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    // Draws the pictures that a frame is waiting for. The window calls it after the layout, when their sizes are final.
    static void drawWaiting();
    // Draws a hidden picture in the background, at its present size, so that it has it when it is shown.
    void drawAhead();
    // What it shows now, or has drawn to show.
    const QImage& image() const { return picture(); }

protected:
    // Every change of size draws the picture anew: animate `scale`, not the size.
    void updatePolish() override;

private:
    PictureRequest request() const;
    void setImage(const QImage& image, const PictureRequest& request);
    void show(const QImage& image, const PictureRequest& request);

    QString m_path;
    bool m_crops = false;
    bool m_stretches = false;
    qreal m_pan = 0.5;
    bool m_isRound = false;
    bool m_isAsynchronous = false;

    PictureRequest m_wanted;
    PictureRequest m_drawn; // What the picture shows.
};

} // namespace liunian
