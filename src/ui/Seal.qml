import QtQuick

// A grade or a mark, stamped in a few characters.
Rectangle {
    id: root

    property string text
    property int size: Theme.small

    implicitWidth: label.implicitWidth + size * 0.7
    implicitHeight: size * 1.6
    radius: 6
    color: Theme.cinnabar

    Rectangle {
        anchors { fill: parent; margins: 3 }
        radius: 4
        color: "transparent"
        border { color: Qt.alpha(Theme.paperLight, 0.55); width: 1.5 }
    }
    Label {
        id: label

        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        markup: root.text
        size: root.size
        color: Theme.paperLight
    }
}
