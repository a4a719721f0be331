#include "tour/Tour.h"

#include "app/GameView.h"
#include "app/KeepClear.h"
#include "app/NoticePlace.h"
#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "engine/Stage.h"
#include "engine/log.h"
#include "engine/rich_text.h"
#include "frame/GameResult.h"
#include "screens/dialogue/DialogPage.h"
#include "shell/GamePage.h"
#include "shell/districts.h"
#include "tables/schema/characters.h"

#include <QAnimationDriver>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>
#include <QVariantAnimation>

namespace liunian {
namespace {

constexpr int frameMilliseconds = 20;
constexpr int framesPerDrawing = 25;
constexpr double afterTap = 0.3;
// The status bar, above every page.
constexpr qreal statusBar = 170;

// In the order in which they are drawn.
void collectVisible(QQuickItem* item, QList<QQuickItem*>& found)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    found << item;
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectVisible(child, found);
}

// A list keeps the cells that it has let go for reuse, undrawn but not hidden, where they last stood.
bool isLetGo(const QQuickItem* item)
{
    QQuickItem* content = item->parentItem();
    QQuickItem* view = content ? content->parentItem() : nullptr;
    if (!view || !view->inherits("QQuickItemView") || view->property("contentItem").value<QQuickItem*>() != content)
        return false;
    const QPointF centre = item->mapToItem(content, item->boundingRect().center());
    int index = -1;
    QQuickItem* shown = nullptr;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, centre.x()),
                              Q_ARG(qreal, centre.y()));
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, index));
    return shown != item;
}

// A list keeps cells beyond its edges.
bool isInView(const QQuickItem* item)
{
    if (isLetGo(item))
        return false;
    const QPointF centre = item->boundingRect().center();
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        // What a let-go cell holds is undrawn with it.
        if (isLetGo(around) || (around->clip() && !around->contains(item->mapToItem(around, centre))))
            return false;
    }
    return true;
}

QString wordsOf(const QQuickItem* item)
{
    return toPlainText(item->property("markup").toString());
}

// Latin letters on a screen of a game in Chinese are a key that slipped through: a picture's or a character's name, a
// message, a placeholder left unfilled. Only the version stands in them.
QString firstKeyOn(const QList<QQuickItem*>& items)
{
    static const QRegularExpression latin(R"([A-Za-z_]{2,}[A-Za-z0-9_/]*)");
    for (const QQuickItem* item : items) {
        const QString words = wordsOf(item);
        for (const QRegularExpressionMatch& match : latin.globalMatch(words)) {
            if (match.captured() != "Version" && isInView(item))
                return words;
        }
    }
    return {};
}

// Where a text draws its words, which may run past the width it is given when it does not wrap.
QRectF wordsBox(const QQuickItem& text)
{
    const qreal width = text.width();
    const qreal drawn = text.property("contentWidth").toReal();
    const int across = text.property("effectiveHorizontalAlignment").toInt();
    const qreal x = across & Qt::AlignHCenter ? (width - drawn) / 2 : across & Qt::AlignRight ? width - drawn : 0;
    return {x, 0, drawn, std::min(text.height(), text.property("contentHeight").toReal())};
}

// Words cut off at the side: by the edge of the screen, or by a frame that clips what it holds, while the frame holds
// their line itself (a list cuts off its cells at the top and the foot as it scrolls, which is no fault).
QString firstWordsCutOff(const QList<QQuickItem*>& items, const QQuickItem& canvas)
{
    constexpr qreal slack = 4;
    for (const QQuickItem* item : items) {
        if (!item->inherits("QQuickText") || wordsOf(item).trimmed().isEmpty() || !isInView(item))
            continue;
        const QRectF box = item->mapRectToItem(&canvas, wordsBox(*item));
        if (box.left() < -slack || box.right() > canvas.width() + slack)
            return wordsOf(item).simplified().left(24);
        for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
            if (!around->clip())
                continue;
            const QRectF frame = around->mapRectToItem(&canvas, around->boundingRect());
            const bool holdsTheLine = box.center().y() > frame.top() && box.center().y() < frame.bottom();
            if (holdsTheLine && (box.left() < frame.left() - slack || box.right() > frame.right() + slack))
                return wordsOf(item).simplified().left(24);
        }
    }
    return {};
}

// What a mark is, for a line of the log: its name, else its words.
QString nameOf(const QQuickItem& item)
{
    if (!item.objectName().isEmpty())
        return item.objectName();
    QList<QQuickItem*> within;
    collectVisible(const_cast<QQuickItem*>(&item), within);
    for (const QQuickItem* part : std::as_const(within)) {
        if (const QString words = wordsOf(part).simplified(); !words.isEmpty())
            return '"' + words.left(24) + '"';
    }
    return item.metaObject()->className();
}

} // namespace

class Tour::AnimationTime : public QAnimationDriver {
public:
    AnimationTime()
    {
        install();
        // While only pauses are running Qt would time them itself, by the wall clock.
        m_keepAlive.setStartValue(0);
        m_keepAlive.setEndValue(1);
        m_keepAlive.setLoopCount(-1);
        m_keepAlive.start();
    }

    qint64 elapsed() const override { return m_elapsed; }
    void step()
    {
        m_elapsed += frameMilliseconds;
        advance();
    }

private:
    qint64 m_elapsed = 0;
    QVariantAnimation m_keepAlive;
};

Tour::Tour(QString outputFolder, QSize windowSize)
    : m_outputFolder(std::move(outputFolder)), m_animationTime(std::make_unique<AnimationTime>()),
      m_view(std::make_unique<GameView>(windowSize))
{
    m_view->show();
    m_view->requestActivate();
    settle();
}

Tour::~Tour() = default;

void Tour::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Views are made and laid out as a frame is prepared, so have one prepared now.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_view.get(), &frame);
}

void Tour::wait(double seconds)
{
    settle();
    for (int frame = 1; frame * frameMilliseconds <= seconds * 1000; ++frame) {
        Clock::advance(frameMilliseconds / 1000.0);
        m_animationTime->step();
        QCoreApplication::sendPostedEvents();
        if (frame % framesPerDrawing == 0)
            settle();
    }
    settle();
}

void Tour::shot(const QString& name)
{
    wait(afterTap);
    QThreadPool::globalInstance()->waitForDone(); // Pictures that are drawn in the background.
    settle();
    // A notice that the page moved from under it glides to its new place for a fifth of a second: the picture shows
    // it where it rests.
    for (int tries = 0; tries < 10 && isNoticeGliding(); ++tries)
        wait(0.05);
    if (!m_view->grabWindow().save(m_outputFolder + '/' + name + ".png", nullptr, 80))
        throw Lost{"cannot write the picture " + name};
    if (sees("toast") && rectOf("toast").top() < statusBar)
        throw Lost{"the result lines cover the status bar in " + name};
    checkNotice(name);
    if (const QQuickItem* toast = find("toast"); toast && toast->opacity() >= 0.3) {
        const QRectF notice = rectOf("toast");
        const qreal width = canvas().width();
        const qreal height = canvas().height();
        noticesShown().push_back(
            {name, {notice.x() / width, notice.y() / height, notice.width() / width, notice.height() / height}});
    }
    // The developer's scenes are tools, and the list of errors shows the log as it was written: both speak in keys.
    if (name.startsWith("developer") || name == "offers-error-list")
        return;
    QList<QQuickItem*> items;
    collectVisible(&canvas(), items);
    if (const QString words = firstKeyOn(items); !words.isEmpty())
        logError("a key shows in " + name + ": " + words);
    if (const QString words = firstWordsCutOff(items, canvas()); !words.isEmpty())
        logError("words are cut off at the side in " + name + ": " + words);
}

bool Tour::isNoticeGliding()
{
    const QQuickItem* toast = find("toast");
    const auto* place = toast ? toast->parentItem()->findChild<NoticePlace*>() : nullptr;
    return place && (std::abs(toast->property("restX").toReal() - place->restX()) >= 1 ||
                     std::abs(toast->property("restY").toReal() - place->restY()) >= 1);
}

void Tour::checkNotice(const QString& picture)
{
    QQuickItem* toast = find("toast");
    // Nearly faded, it hides nothing.
    if (!toast || toast->opacity() < 0.3)
        return;
    QQuickItem& area = *toast->parentItem();
    const auto* place = area.findChild<NoticePlace*>();
    const QRectF covers = toast->mapRectToItem(&area, toast->boundingRect()).adjusted(2, 2, -2, -2);
    const QList<KeepClear::Spot> spots = KeepClear::spotsInFront(area);
    const auto kindOf = [](const KeepClear::Spot& spot) {
        return spot.kind == KeepClear::Spot::Tap     ? "the tap"
               : spot.kind == KeepClear::Spot::Story ? "the story"
                                                     : "the words";
    };
    // The story gives way only where no place would have left it clear; the hero's own face, which the home page is
    // built around, never does, on any size of screen.
    const bool mayCoverStory = place && place->isCrowded();
    for (const KeepClear::Spot& spot : spots) {
        const bool mayCover =
            spot.kind == KeepClear::Spot::Story && mayCoverStory && spot.item->objectName() != "hero.head";
        if (spot.rect.intersects(covers) && !mayCover)
            logError(QString("the result notice covers %1 %2 in %3").arg(kindOf(spot), nameOf(*spot.item), picture));
    }
    // Even where it covers nothing yet, its way up does, or it covers what came after it.
    if (place && place->coversWords()) {
        logError(QString("the result notice finds %1 in %2 (%3,%4 %5x%6)")
                     .arg(place->coversTaps() ? "no place free of taps" : "no free place", picture)
                     .arg(int(covers.x()))
                     .arg(int(covers.y()))
                     .arg(int(covers.width()))
                     .arg(int(covers.height())));
        for (const KeepClear::Spot& spot : spots)
            std::printf("  beside %s %s at %d,%d %dx%d\n", kindOf(spot), qPrintable(nameOf(*spot.item)),
                        int(spot.rect.x()), int(spot.rect.y()), int(spot.rect.width()), int(spot.rect.height()));
    }
}

std::vector<Tour::NoticeShown>& Tour::noticesShown()
{
    static std::vector<NoticeShown> shown;
    return shown;
}

QQuickItem& Tour::canvas() const
{
    return *m_view->rootObject()->findChild<QQuickItem*>("canvas");
}

QQuickItem* Tour::find(const QString& target)
{
    settle();
    QList<QQuickItem*> items;
    collectVisible(&canvas(), items);
    std::ranges::reverse(items);

    const std::function<bool(const QQuickItem*)> tests[] = {
        [&](const QQuickItem* item) { return item->objectName() == target; },
        [&](const QQuickItem* item) { return wordsOf(item) == target; },
        [&](const QQuickItem* item) { return wordsOf(item).contains(target); }};
    for (const auto& matches : tests) {
        for (QQuickItem* item : items) {
            if (matches(item) && isInView(item))
                return item;
        }
    }
    return nullptr;
}

bool Tour::sees(const QString& target)
{
    return find(target) != nullptr;
}

QPointF Tour::centreOf(const QString& target)
{
    const QQuickItem* item = find(target);
    if (!item)
        throw Lost{"nothing on screen is \"" + target + '"'};
    return item->mapToItem(&canvas(), item->boundingRect().center());
}

QRectF Tour::rectOf(const QString& target)
{
    const QQuickItem* item = find(target);
    if (!item)
        throw Lost{"nothing on screen is \"" + target + '"'};
    return item->mapRectToItem(&canvas(), item->boundingRect());
}

QRectF Tour::rectProperty(const QString& target, const char* property)
{
    const QQuickItem* item = find(target);
    if (!item)
        throw Lost{"nothing on screen is \"" + target + '"'};
    return item->mapRectToItem(&canvas(), item->property(property).toRectF());
}

QPoint Tour::toWindow(QPointF point) const
{
    return canvas().mapToScene(point).toPoint();
}

void Tour::press(QPointF point)
{
    settle();
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, toWindow(point));
}

void Tour::moveTo(QPointF point)
{
    QTest::mouseMove(m_view.get(), toWindow(point));
    wait(0.04);
}

void Tour::release(QPointF point)
{
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, toWindow(point));
    wait(afterTap);
}

QVariant Tour::propertyOf(const QString& target, const char* property)
{
    const QQuickItem* item = find(target);
    if (!item)
        throw Lost{"nothing on screen is \"" + target + '"'};
    return item->property(property);
}

void Tour::tapAt(QPointF point)
{
    press(point);
    release(point);
}

void Tour::tap(const QString& target)
{
    tapAt(centreOf(target));
}

void Tour::hold(const QString& target)
{
    press(centreOf(target));
    QTest::qWait(1100); // Qt times a long press by the wall clock.
    wait(afterTap);
}

void Tour::type(const QString& target, const QString& text)
{
    tap(target);
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Delete);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(m_view->focusObject(), &commit);
    settle();
}

void Tour::pressEscape()
{
    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    wait(afterTap);
}

void Tour::meet(const QString& key)
{
    const Row<M_Npc> npc = M_Npc::GetEntity(key);
    GameDialogue::stop();
    GameResult::End();
    GamePage::ShowDiQuByInfo(whereIs(npc));
    wait(0.5);
    GameDialogue::TalkTo(npc);
    wait(0.5);
}

void Tour::listen()
{
    const DialogPage& dialogue = overlay<DialogPage>();
    wait(afterTap);
    for (int line = 0; dialogue.isShown() && dialogue.choices().isEmpty(); ++line) {
        if (line > 200)
            throw Lost{"the conversation does not go on"};
        tap("dialogue.advance");
    }
}

void Tour::choose(const QString& words)
{
    listen();
    const QStringList choices = overlay<DialogPage>().choices();
    const auto found =
        std::ranges::find_if(choices, [&](const QString& choice) { return toPlainText(choice).contains(words); });
    if (found == choices.end())
        throw Lost{"no choice \"" + words + "\" among " + choices.join(" / ")};
    tap("dialogue.choice" + QString::number(found - choices.begin()));
}

} // namespace liunian
