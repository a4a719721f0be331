// The rules of the game in the player's words, by topic.
#pragma once

#include <QStringList>

namespace liunian {

#ifndef Q_MOC_RUN
enum class HelpType { 属性, 行囊, 武功, 队友, 闭关, 铭刻, 副本 };
#endif

struct HelpText {
    QString topic;
    QStringList items;
};

// Empty for a value that is no topic.
HelpText helpOn(HelpType type);

} // namespace liunian
