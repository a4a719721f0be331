import QtQuick
import ui

// A portrait with the colour of its side, its weapon and the way it faces, around this item's position.
Item {
    id: root

    required property var piece
    property real heading: 0
    property real flash: 0
    readonly property color colour: sides.colours[piece.side]

    Sides { id: sides }

    Rectangle { x: -53; y: -42; width: 106; height: 106; radius: 53; color: Qt.alpha(Theme.night, 0.22) }
    Picture {
        anchors.centerIn: parent
        width: 186
        height: 186
        rotation: root.heading
        path: "Effects/pointer" + sides.tint(root.colour)
    }
    Rectangle { anchors.centerIn: parent; width: 110; height: 110; radius: 55; color: root.colour }
    Avatar { anchors.centerIn: parent; width: 100; height: 100; path: root.piece.portrait; ring: Theme.paperLight }
    Rectangle {
        anchors.centerIn: parent
        width: 100
        height: 100
        radius: 50
        color: Theme.crimson
        opacity: root.flash
    }
    Picture { x: -68; y: -2; width: 46; height: 46; path: root.piece.weapon }
}
