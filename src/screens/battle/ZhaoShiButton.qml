import QtQuick
import ui

// A move on the bar, or an empty place for one. It can be held for a hint even while it cannot be used.
Tap {
    id: root

    required property var row
    readonly property bool isEmpty: row.name === undefined

    width: 167
    height: 216
    y: row.isSelected ? -12 : 0
    holdable: true
    sounds: row.isEnabled === true

    Panel {
        anchors { fill: parent; margins: 4 }
        selected: root.row.isSelected === true
        color: root.row.isEnabled ? Theme.paperLight : Qt.darker(Theme.paperDark, 1.3)
        opacity: root.isEmpty ? 0.15 : 1

        // The colour of the art's grade.
        Rectangle {
            anchors { fill: icon; margins: -4 }
            radius: width / 2
            visible: !root.isEmpty
            opacity: icon.opacity
            color: root.row.colour ?? "transparent"
        }
        Picture {
            id: icon

            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 92
            height: 92
            opacity: root.row.isEnabled ? 1 : 0.45
            path: root.row.icon ?? ""
        }
        Label {
            // A name of five or six characters is broken in the middle.
            readonly property int inset: markup.length === 5 || markup.length === 6 ? 24 : 8

            anchors { fill: parent; margins: inset; topMargin: 116; bottomMargin: 10 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            markup: root.row.name ?? ""
            size: 34
            fontSizeMode: Text.Fit
            color: root.row.isEnabled ? Qt.darker(root.row.colour, 1.8) : Theme.inkSoft
        }
        Rectangle {
            x: parent.width - 50
            y: 4
            width: 46
            height: 46
            radius: 23
            visible: root.row.cost > 0
            color: root.row.isEnabled ? Theme.indigo : Theme.inkSoft
            border { color: Theme.paperLight; width: 2 }

            Label { anchors.centerIn: parent; markup: root.row.cost ?? ""; size: Theme.small; color: Theme.paperLight }
        }
    }
}
