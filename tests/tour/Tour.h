// Drives the real window with real pointer events, on virtual time, and takes pictures of it.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class QQuickItem;

namespace liunian {

class GameView;

class Tour {
public:
    // Thrown when something to tap is not there. It ends the chapter.
    struct Lost {
        QString message;
    };

    Tour(QString outputFolder, QSize windowSize);
    ~Tour();

    // A target is the objectName of a visible item, or else the words of a visible text: all of them, or else some.
    // Of several, the topmost counts.
    bool sees(const QString& target);
    void tap(const QString& target);
    void hold(const QString& target);
    void type(const QString& target, const QString& text);
    void pressEscape();

    // Points are on the logical canvas.
    QPointF centreOf(const QString& target);
    QRectF rectOf(const QString& target);
    // A rectangle property of the item, such as a spotlight's, on the canvas.
    QRectF rectProperty(const QString& target, const char* property);
    // Any property of the item, as QML gives it.
    QVariant propertyOf(const QString& target, const char* property);
    void tapAt(QPointF point);
    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);

    // Goes to the district where the character stands, and talks to it there.
    void meet(const QString& key);
    // Taps through the lines of a conversation until a choice is due or it has ended.
    void listen();
    void choose(const QString& words);

    // Lets game time and animations pass.
    void wait(double seconds);
    // Writes NAME.png; fails where a notice covers what it must not, a key shows, or words are cut off at the side.
    void shot(const QString& name);

    GameView& view() { return *m_view; }
    // The pictures taken so far, by any tour, with a result notice up, and where it stood in each, as shares of the
    // window's width and height.
    struct NoticeShown {
        QString picture;
        QRectF notice;
    };
    static std::vector<NoticeShown>& noticesShown();
    // Where the pictures go, for a chapter that draws sheets of its own.
    const QString& outputFolder() const { return m_outputFolder; }

private:
    class AnimationTime;

    QQuickItem* find(const QString& target);
    // A result notice covers nothing marked to be read or tapped, and finds a place where it never will; it covers the
    // story only where every place would.
    bool isNoticeGliding();
    void checkNotice(const QString& picture);
    QQuickItem& canvas() const;
    QPoint toWindow(QPointF point) const;
    void settle();

    QString m_outputFolder;
    std::unique_ptr<AnimationTime> m_animationTime;
    std::unique_ptr<GameView> m_view;
};

// Defining one adds a chapter to the tour. Each begins before the launch, with an empty data folder.
struct TourChapter {
    using Walk = void (*)(Tour&);
    TourChapter(const char* name, Walk walk);
};

} // namespace liunian
