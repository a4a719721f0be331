// Where the game asks for music and sound by name. Whether anything is listening is the window's business.
#pragma once

#include <QObject>

namespace liunian {

class Speaker : public QObject {
    Q_OBJECT

signals:
    // Loops from its start until another track is asked for; an empty name is silence.
    void musicRequested(const QString& name);
    void effectRequested(const QString& name);
};

} // namespace liunian
