import QtQuick

// An icon with a word beneath it.
Tap {
    id: root

    property string icon
    property string text
    property int iconSize: 96
    property bool alert: false

    implicitWidth: Math.max(120, iconSize + 20)
    implicitHeight: Math.max(Theme.tap, column.height)

    Column {
        id: column

        anchors.centerIn: parent

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.iconSize
            height: root.iconSize
            path: root.icon

            RedDot { visible: root.alert }
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; visible: markup !== ""; markup: root.text; size: 34 }
    }
}
