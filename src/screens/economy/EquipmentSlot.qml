import QtQuick
import ui

// A worn piece in detail, from the map that equipmentSlot() makes, or the empty place for one.
Tap {
    id: root

    required property var piece
    property string emptyText
    property string emptyIcon
    readonly property bool isFilled: piece.name !== undefined

    enabled: isFilled
    dimsWhenDisabled: false

    Panel { anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        visible: !root.isFilled
        spacing: 10

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170
            height: 170
            opacity: 0.25
            path: root.emptyIcon
        }
        Label { markup: root.emptyText; color: Theme.inkSoft }
    }
    Item {
        anchors { fill: parent; margins: 10 }
        visible: root.isFilled

        Rectangle {
            width: parent.width
            height: 150
            radius: 4
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(root.piece.glow ?? Theme.paper, 0.4) }
                GradientStop { position: 1; color: Qt.alpha(root.piece.glow ?? Theme.paper, 0) }
            }
        }
        ItemFrame {
            x: 12
            y: 12
            width: 132
            height: 132
            grade: root.piece.grade ?? -1
            icon: root.piece.icon ?? ""
        }
        Label {
            x: 158
            y: 18
            width: parent.width - x - 8
            markup: root.piece.name ?? ""
            size: 42
            fits: true
            font.bold: true
        }
        Picture { x: 158; y: 80; width: 60; height: 60; path: root.piece.badge ?? "" }
        Grid {
            id: lines

            x: 12
            y: 156
            width: parent.width - 16
            columns: 2
            rowSpacing: 4

            Repeater {
                model: root.piece.lines ?? []

                Label {
                    required property string modelData

                    width: lines.width / 2
                    height: 42
                    rightPadding: 6
                    markup: modelData
                    size: Theme.small
                    fits: true
                }
            }
        }
        Label {
            anchors { bottom: parent.bottom; bottomMargin: 10 }
            x: 12
            width: parent.width - 24
            markup: root.piece.material ?? ""
            size: Theme.small
            fits: true
            color: Theme.inkSoft
        }
    }
}
