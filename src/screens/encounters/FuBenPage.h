// The dungeon page: the run's log as a path of entries with the hero on the newest, and under it the choices on offer
// or the one button that goes on from the newest entry. Every tap goes to the run; every step of the run notifies.
#pragma once

#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class FuBenPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
    Q_PROPERTY(QString goOn READ goOn NOTIFY changed)
    Q_PROPERTY(bool canExit READ canExit CONSTANT)
    Q_PROPERTY(QString portrait READ portrait CONSTANT)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY changed)

public:
    FuBenPage();

    // Shows the page of the run, and adds it to the history.
    static void show();
    // The run is over: the page gives way to the one before it.
    static void leave();
    // The run has gone without a word: the page, if shown, gives way too.
    static void close();

    QString title() const;
    QString state() const;
    QVariantList entries() const;
    QVariantList choices() const;
    // The label of the button under the newest entry, or empty while there are choices.
    QString goOn() const;
    QString portrait() const;
    // The run's own picture behind its log.
    QString backdrop() const;
    bool canExit() const { return m_canExit; }

    // A choice, by its key; the button under the newest entry, by that entry's key.
    Q_INVOKABLE void choose(const QString& name);
    Q_INVOKABLE void exitFuBen();

    // The picture of a mark on the path, by the name that the room scripts give it; empty for none.
    static QString iconOf(const QString& name);
    // The picture of a run, by the name its opener gave it ("fuben01" and on); dusk for any other.
    static QString pictureOf(const QString& img);
    // The colour of the state: full, hale, worn and spent.
    static QString stateMarkup(int zhuangtai);
    // The line drawn under a choice that leads straight into a fight: how strong both sides are, red where the foes
    // are the stronger. Empty for any other choice.
    static QString strengthLineOf(const M_FuBenRecord& choice);
    // How an entry stands on the path, by its position among n entries: -99 alone, -1 first, 0 between, 1 last.
    static int roadOf(int position, int count);

private:
    // The exit is judged only when the page is built: a run that locks it shows so the next time.
    bool m_canExit = false;
};

} // namespace liunian
