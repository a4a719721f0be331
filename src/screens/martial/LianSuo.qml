import QtQuick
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
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5

        Repeater {
            model: root.standing.bars

            Rectangle {
                required property int modelData
                required property int index

                width: modelData * 1.7
                height: 12
                radius: 3
                color: index < root.standing.lit ? Theme.gold : Qt.alpha(Theme.ink, 0.16)
            }
        }
    }
}
