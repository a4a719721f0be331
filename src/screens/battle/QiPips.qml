import QtQuick
import ui

// Inner energy, one bead a point. The beads shrink when there are many.
Item {
    id: root

    property int value: 0
    property int maximum: 0
    readonly property real pitch: Math.min(42, width / Math.max(1, maximum))

    implicitHeight: 38

    Repeater {
        model: root.maximum

        Rectangle {
            required property int index

            x: index * root.pitch
            anchors.verticalCenter: parent.verticalCenter
            width: root.pitch * 0.82
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.ink, 0.08)
            border { color: Qt.alpha(Theme.ink, 0.5); width: 2 }

            Rectangle {
                anchors { fill: parent; margins: 2 }
                radius: width / 2
                scale: parent.index < root.value ? 1 : 0
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Theme.indigo, 1.7) }
                    GradientStop { position: 1; color: Theme.indigo }
                }

                Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
            }
        }
    }
}
