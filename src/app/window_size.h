// The size of the window that a launch asks for, as the tour does to time the game at the size of a phone.
#pragma once

#include <QSize>
#include <QStringList>

namespace liunian {

// From "--size WxH" among the program's arguments; an empty size if there is none, or it is not one.
inline QSize windowSizeAskedFor(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf("--size");
    const QString size = at >= 0 ? arguments.value(at + 1) : QString();
    bool isWidth = false;
    bool isHeight = false;
    const QSize asked(size.section('x', 0, 0).toInt(&isWidth), size.section('x', 1).toInt(&isHeight));
    return isWidth && isHeight && !asked.isEmpty() ? asked : QSize();
}

} // namespace liunian
