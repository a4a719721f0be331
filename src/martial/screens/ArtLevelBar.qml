import QtQuick
import ui

// The nine levels of a known art: those reached, those its manuals allow, and a mark at the end of each volume.
Item {
    id: root

    required property int level
    required property int limit
    readonly property real step: (width - 22) / 9

    implicitHeight: 44

    Repeater {
        model: 9

        Rectangle {
            required property int index

            x: index * root.step
            y: (root.height - height) / 2
            width: root.step - 5
            height: index < root.limit ? 18 : 4
            radius: 3
            color: index < root.level ? Theme.jade : Qt.alpha(Theme.ink, 0.16)

            Behavior on color { ColorAnimation { duration: 250 } }
        }
    }
    Repeater {
        model: ["三", "六", "九"]

        Rectangle {
            id: mark

            required property int index
            required property string modelData
            readonly property int at: 3 * (index + 1)

            x: at * root.step - width / 2 - 2
            width: 44
            height: 44
            radius: 22
            visible: root.limit >= at
            color: root.level >= at ? Theme.jadeDeep : Theme.paperDark

            Label {
                anchors.centerIn: parent
                markup: mark.modelData
                size: 28
                color: root.level >= mark.at ? Theme.paperLight : Theme.inkSoft
            }
        }
    }
}
