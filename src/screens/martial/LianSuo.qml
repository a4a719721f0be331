import QtQuick
import liunian
import ui

// Where the hero stands in one chain: its badge, the count of arts, and a bar for each level.
Column {
    id: root

    required property var standing

    width: 136
    spacing: 2

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; path: root.standing.picture }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        markup: root.standing.count
        size: Theme.small
        color: root.standing.lit > 0 ? Theme.ink : Theme.crimson
    }
    ChainBars {
        anchors.horizontalCenter: parent.horizontalCenter
        bars: root.standing.bars
        lit: root.standing.lit
        litColour: Theme.gold
        unlitColour: Qt.alpha(Theme.ink, 0.16)
    }
}
