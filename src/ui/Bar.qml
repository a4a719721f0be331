import QtQuick

// How far something has come, from 0 to 1, with an optional text across it.
Item {
    id: root

    property real value: 0
    property color color: Theme.jade
    property string text
    property real shown: Math.max(0, Math.min(1, value || 0))

    implicitWidth: 400
    implicitHeight: text === "" ? 20 : 42

    Behavior on shown { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(8, height / 2)
        color: Qt.alpha(Theme.ink, 0.1)
        border { color: Qt.alpha(Theme.ink, 0.4); width: 2 }

        Rectangle {
            x: 3
            y: 3
            width: (parent.width - 6) * root.shown
            height: parent.height - 6
            radius: parent.radius - 2
            color: root.text === "" ? root.color : Qt.alpha(root.color, 0.4)
        }
    }
    Label {
        anchors.centerIn: parent
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        markup: root.text
        size: Math.min(Theme.small, root.height - 8)
        fits: true
    }
}
