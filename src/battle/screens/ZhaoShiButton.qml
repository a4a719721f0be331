import QtQuick
import ui

// A move on the bar, or an empty place for one. It can be held for a hint even while it cannot be used.
Tap {
    id: root

    required property var row
    readonly property bool isEmpty: row.name === undefined

    width: 167
    height: 216
    holdable: true
    sounds: row.isEnabled === true

    Panel {
        anchors { fill: parent; margins: 4 }
        selected: root.row.isSelected === true
        opacity: root.row.isEnabled ? 1 : root.isEmpty ? 0.15 : 0.5

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 92; height: 92; path: root.row.icon ?? "" }
        Label {
            anchors { fill: parent; margins: 10; topMargin: 106 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            markup: root.row.name ?? ""
            size: 34
            fontSizeMode: Text.Fit
            color: root.row.colour ?? Theme.ink
        }
        Rectangle {
            x: parent.width - 50
            y: 4
            width: 46
            height: 46
            radius: 23
            visible: root.row.cost > 0
            color: Theme.indigo
            border { color: Theme.paperLight; width: 2 }

            Label { anchors.centerIn: parent; markup: root.row.cost ?? ""; size: Theme.small; color: Theme.paperLight }
        }
    }
}
