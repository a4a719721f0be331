import QtQuick
import ui

// The name of a move, called out beside its user on the side of the field's centre. A great art's is written downward,
// in large characters on red.
Item {
    id: root

    property string name
    property bool isGreat: false

    function callOut(place: point, moveName: string, great: bool) {
        name = moveName
        isGreat = great
        const height = great ? upright.height : 0
        x = place.x + (place.x > 0 ? -1 : 1) * (great ? 260 : 80 + banner.width / 2)
        y = Math.max(height / 2 - 620, Math.min(560 - height / 2, place.y - 13))
        calling.restart()
    }

    opacity: 0
    visible: opacity > 0

    Title { id: banner; anchors.centerIn: parent; visible: !root.isGreat; text: root.name; size: 44 }

    Picture {
        anchors.centerIn: parent
        width: upright.height * 1.3 + 140
        height: 190
        anchors.verticalCenterOffset: upright.height * 0.1
        rotation: 90
        visible: root.isGreat
        stretches: true
        path: "Ui/stroke_red"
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
        font.bold: true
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
