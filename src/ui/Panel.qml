import QtQuick

// A sheet of lighter paper with a ruled edge: the ground of a card, a list row or a group of figures.
Rectangle {
    id: root

    property bool selected: false

    radius: 10
    color: Qt.alpha(Theme.paperLight, 0.9)
    border { color: selected ? Theme.cinnabar : Qt.alpha(Theme.ink, 0.55); width: selected ? 5 : 2 }

    Rectangle {
        anchors { fill: parent; margins: 8 }
        radius: 5
        color: "transparent"
        border { color: Qt.alpha(Theme.gold, root.selected ? 0 : 0.35); width: 2 }
    }
}
