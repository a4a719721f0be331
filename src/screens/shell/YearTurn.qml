import QtQuick
import ui

// The second in which a year passes: four seasons fade through each other above the age to come.
Rectangle {
    id: root

    property int age
    property real season

    color: Qt.alpha(Theme.paper, 0.96)

    NumberAnimation on opacity { from: 0; to: 1; duration: 120 }
    NumberAnimation on season { from: -0.3; to: 3.4; duration: 1000 }

    MouseArea { anchors.fill: parent }

    Repeater {
        model: 4

        Picture {
            required property int index

            anchors { centerIn: parent; verticalCenterOffset: -140 }
            width: 760
            height: 760
            path: "Scenery/season/" + (index + 1)
            opacity: Math.max(0, Math.min(1, (root.season - index + 0.5) * 2.5))
        }
    }

    Title {
        anchors { centerIn: parent; verticalCenterOffset: 380 }
        text: "寒来暑往 · " + root.age + " 岁"
    }
}
