import QtQuick

// A portrait in a round frame.
Rectangle {
    id: root

    property alias path: face.path
    property alias asynchronous: face.asynchronous
    property color ring: Theme.ink

    implicitWidth: 140
    implicitHeight: 140
    radius: width / 2
    color: Theme.paperDark

    Picture { id: face; anchors { fill: parent; margins: 2 } isRound: true }
    Rectangle { anchors.fill: parent; radius: root.radius; color: "transparent"; border { color: root.ring; width: 4 } }
}
