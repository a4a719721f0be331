// The application layer of a desktop. Its videos are short interludes of the game's own, and whatever else it is asked
// goes to the log: nothing leaves the machine.
#pragma once

#include "frame/ApplicationLayer.h"

#include <QObject>

namespace liunian {

class DesktopLayer : public QObject, public ApplicationLayer {
public:
    Status call(const QString& method, const QStringList& arguments) override;

private:
    void playInterlude();
    void answer(const QString& text, float seconds);

    int m_interludesPlayed = 0;
};

} // namespace liunian
