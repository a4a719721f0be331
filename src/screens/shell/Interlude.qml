import QtQuick
import ui

Item {
    id: root

    required property var screen
    property real progress

    NumberAnimation on progress { to: 1; duration: root.screen.seconds * 1000 }

    Backdrop { path: "Ui/paper" }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -110 }
        spacing: 34

        Picture { width: 880; height: 880; path: root.screen.picture; scale: 0.92 + 0.08 * root.progress }
        Repeater {
            model: root.screen.verse

            Label {
                required property string modelData
                required property int index

                width: 880
                horizontalAlignment: Text.AlignHCenter
                markup: modelData
                size: 76
                font.letterSpacing: 14
                opacity: Math.max(0, Math.min(1, root.progress * 5 - index * 1.3))
            }
        }
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: cancel.top; bottomMargin: 30 }
        width: 600
        height: 8
        color: Qt.alpha(Theme.ink, 0.15)

        Rectangle { width: parent.width * root.progress; height: parent.height; color: Theme.cinnabar }
    }
    InkButton {
        id: cancel

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        text: "不看了，放弃奖励"
        onTapped: root.screen.cancel()
    }
}
