import QtQuick
import liunian

// A Panel that is never selected, drawn as one picture that every one of its size shares: the ground of each entry of a
// long list, which would otherwise be the costliest part of drawing the entry.
PanelPicture {
    color: Qt.alpha(Theme.paperLight, 0.9)
    edge: Qt.alpha(Theme.ink, 0.55)
    innerEdge: Qt.alpha(Theme.gold, 0.35)
}
