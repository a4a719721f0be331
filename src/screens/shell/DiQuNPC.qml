import QtQuick
import ui

// The card of a character who stands in a district.
Tap {
    id: root

    required property var npc

    objectName: "region.npc." + npc.key
    // Someone who has left keeps the place, so that the others stay under the finger.
    visible: !npc.isGone

    Avatar {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 28
        height: width
        path: root.npc.portrait
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: face.height - 18
        width: parent.width - 10
        height: 58
        radius: 8
        color: Theme.night
        border { color: Theme.gold; width: 2 }

        Label {
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            markup: root.npc.name
            color: root.npc.color
            fits: true
        }
    }
}
