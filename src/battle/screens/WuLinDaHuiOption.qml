import QtQuick
import ui

// One pairing of the tournament.
Panel {
    id: root

    required property var pairing

    component Side: Row {
        id: side

        required property var entrant
        required property real room

        spacing: 14
        opacity: entrant.isOut ? 0.55 : 1

        Avatar {
            width: side.room - 30
            height: width
            path: side.entrant.portrait
            ring: side.entrant.isHero ? Theme.cinnabar : Theme.ink
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: 355 - side.room
            horizontalAlignment: side.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
            fits: true
            markup: side.entrant.name
            color: side.entrant.isHero ? Theme.cinnabar : Theme.ink
            font.bold: side.entrant.isHero
        }
    }

    component Result: Seal {
        required property var entrant

        text: entrant.result
        size: 40
        color: entrant.isOut ? Theme.inkFaint : Theme.gold
    }

    selected: pairing.hasHero

    Side { x: 22; y: 15; entrant: root.pairing.left; room: root.height }
    Side { x: root.width - width - 22; y: 15; layoutDirection: Qt.RightToLeft; entrant: root.pairing.right; room: root.height }

    Row {
        id: results

        anchors.centerIn: parent
        visible: root.pairing.left.result !== ""
        spacing: 16

        Result { entrant: root.pairing.left }
        Result { entrant: root.pairing.right }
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
