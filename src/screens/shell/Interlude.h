// What the desktop shows in place of a video: a season and two lines of verse. It ends by itself, or is cancelled.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class Interlude : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString picture MEMBER m_picture CONSTANT)
    Q_PROPERTY(QStringList verse MEMBER m_verse CONSTANT)
    Q_PROPERTY(float seconds READ seconds CONSTANT)

public:
    // Successive numbers go round the year.
    explicit Interlude(int number);

    void start() override;

    // Less than the game waits for an answer when it regains the focus.
    static float seconds() { return 3.2f; }
    bool wasWatched() const { return m_wasWatched; }

    Q_INVOKABLE void cancel() { close(); }
    void back() override { cancel(); }

private:
    QString m_picture;
    QStringList m_verse;
    bool m_wasWatched = false;
};

} // namespace liunian
