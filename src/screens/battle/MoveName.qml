import QtQuick
import ui

// The name of a move, called out beside its user on the side of the field's centre. A great art's is written downward,
// in large characters on red, beneath its user's face.
Item {
    id: root

    property string name
    property bool isGreat: false
    property real lowest: 560

    function callOut(place: point, moveName: string, great: bool, portrait: string) {
        face.path = portrait
        name = moveName
        isGreat = great
        const height = great ? upright.height : 0
        x = place.x + (place.x > 0 ? -1 : 1) * (great ? 330 : 80 + banner.width / 2)
        y = Math.max(height / 2 - (great ? 420 : 620), Math.min(root.lowest - height / 2, place.y - 13))
        calling.restart()
    }

    opacity: 0
    visible: opacity > 0

    Title { id: banner; anchors.centerIn: parent; visible: !root.isGreat; asynchronous: true; text: root.name; size: 44 }

    Picture {
        anchors.centerIn: parent
        width: upright.height * 1.3 + 140
        height: 190
        anchors.verticalCenterOffset: upright.height * 0.1
        rotation: 90
        visible: root.isGreat
        stretches: true
        asynchronous: true
        path: "Ui/stroke_red"
    }
    Avatar {
        id: face

        anchors { horizontalCenter: parent.horizontalCenter; bottom: upright.top; bottomMargin: 16 }
        width: 210
        height: 210
        visible: root.isGreat
        asynchronous: true
        ring: Theme.gold
    }
    Label {
        id: upright

        anchors.centerIn: parent
        width: 100
        horizontalAlignment: Text.AlignHCenter
        visible: root.isGreat
        markup: Array.from(root.name).join("\n")
        size: 84
        lineHeight: 88
        lineHeightMode: Text.FixedHeight
        color: Theme.paperLight
    }

    ParallelAnimation {
        id: calling

        NumberAnimation {
            target: root
            property: "scale"
            from: root.isGreat ? 1.7 : 0.7
            to: 1
            duration: 180
            easing.type: Easing.OutCubic
        }
        SequentialAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 100 }
            PauseAnimation { duration: root.isGreat ? 900 : 650 }
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 250 }
        }
    }
}
