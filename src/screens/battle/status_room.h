// A fighter's state icons stand in a row beside its piece, above it when there is room. In a melee the row moves to the
// side of the piece that the other pieces leave clear, so that no icon hides another fighter's face or health.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

namespace liunian {

inline constexpr qreal stateIconPitch = 42;
inline constexpr qreal stateRowPitch = 40;
inline constexpr int stateIconsPerRow = 4;

// For each piece, where the middle of its first row of icons stands, from the piece's centre. `counts` holds each
// piece's number of icons; a piece without any keeps the place above it. Where `bounds` are given, a row goes out of
// them only when every other place is worse, so that a piece at the edge of the view does not lose its icons past it.
QList<QPointF> statusRows(const QList<QPointF>& places, const QList<int>& counts, const QRectF& bounds = {});

} // namespace liunian
