import QtQuick
import ui

// Every fighter's action gauge, as portraits racing along one stroke. Whoever reaches its end acts.
Item {
    id: root

    required property var pieces

    height: 100

    Sides { id: sides }

    Picture {
        anchors.centerIn: parent
        width: parent.width + 40
        height: 56
        stretches: true
        rotation: 180
        path: "Ui/stroke"
    }
    Seal { anchors { right: parent.right; rightMargin: -26; verticalCenter: parent.verticalCenter } text: "出手" }

    Repeater {
        model: root.pieces

        Avatar {
            required property var modelData
            required property int index
            property real progress: modelData.gauge

            x: progress * (root.width - 170) - 15
            anchors.verticalCenter: parent.verticalCenter
            z: (modelData.isActing ? 2 : 0) + progress - index / 1e4
            width: 110
            height: 110
            scale: modelData.isActing ? 1 : 0.72
            visible: modelData.hp > 0
            path: modelData.portrait
            ring: sides.colours[modelData.side]

            Rectangle { anchors { fill: parent; margins: -6 } z: -1; radius: width / 2; color: parent.ring }

            // The clock ticks more slowly than frames are drawn.
            Behavior on progress { NumberAnimation { duration: 80 } }
            Behavior on scale { NumberAnimation { duration: 120 } }
        }
    }
}
