import QtQuick
import ui

// Damage, healing or a dodge: it springs up from this item's position on a blot of ink, rises and fades.
Item {
    id: root

    property alias markup: label.markup

    scale: 0

    Picture {
        anchors.centerIn: parent
        // In steps, so that few sizes of the blot are ever drawn.
        width: Math.ceil(label.width / 50) * 55 + 70
        height: 150
        stretches: true
        asynchronous: true
        path: "Effects/blot~161e21d8"
    }
    Label {
        id: label

        anchors.centerIn: parent
        size: 76
        color: Theme.paperLight
        font.bold: true
        wrapMode: Text.NoWrap
    }

    ParallelAnimation {
        running: true
        onFinished: root.destroy()

        NumberAnimation { target: root; property: "y"; to: root.y - 100; duration: 1000; easing.type: Easing.OutCubic }
        SequentialAnimation {
            NumberAnimation { target: root; property: "scale"; to: 1.05; duration: 50 }
            NumberAnimation { target: root; property: "scale"; to: 0.8; duration: 200 }
            PauseAnimation { duration: 650 }
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 300 }
        }
    }
}
