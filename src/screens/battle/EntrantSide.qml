import QtQuick
import ui

// One side of a tournament pairing: the entrant's face and name, faded once out.
Row {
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
