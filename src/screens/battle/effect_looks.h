// What each hit, slash and big move looks like. All are a few brush pictures, varied by pigment and motion.
#pragma once

#include "tables/schema/names.h"

#include <QVariantMap>

namespace liunian {

// A look holds `picture` (a resource path), `pigment` and `motion`, both named as BattleEffect.qml knows them, and
// `count`, how often the picture is repeated. It is empty for NO.
QVariantMap lookOf(FXType hit);
QVariantMap lookOf(SlashFXType slash);

} // namespace liunian
