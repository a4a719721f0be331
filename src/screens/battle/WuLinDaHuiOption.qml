import QtQuick
import ui

// One pairing of the tournament.
Panel {
    id: root

    required property var pairing

    selected: pairing.hasHero

    EntrantSide { x: 22; y: 15; entrant: root.pairing.left; room: root.height }
    EntrantSide { x: root.width - width - 22; y: 15; layoutDirection: Qt.RightToLeft; entrant: root.pairing.right; room: root.height }

    Row {
        id: results

        anchors.centerIn: parent
        visible: root.pairing.left.result !== ""
        spacing: 16

        EntrantResult { entrant: root.pairing.left }
        EntrantResult { entrant: root.pairing.right }
    }
    Picture {
        anchors.centerIn: parent
        visible: !results.visible
        width: 110
        height: 110
        path: "Ui/enso"

        Label { anchors.centerIn: parent; markup: "对"; color: Theme.cinnabar }
    }
}
