import QtQuick
import ui

// The hanging sign of a district.
Tap {
    id: root

    required property var district
    property int cord: 20

    objectName: "region.district." + district.key
    height: cord + board.height

    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 4; height: root.cord; color: Theme.wood }

    Rectangle {
        id: board

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.cord
        width: 96
        height: 250
        radius: 10
        color: root.district.isOpen ? Theme.cinnabar : root.district.isLocked ? Theme.paperDark : Theme.paperLight
        border { color: root.district.isLocked ? Theme.inkFaint : Theme.wood; width: 4 }

        Rectangle {
            anchors { fill: parent; margins: 9 }
            radius: 4
            color: "transparent"
            border { color: Qt.alpha(root.district.isOpen ? Theme.paper : Theme.gold, 0.6); width: 2 }
        }

        Column {
            anchors.centerIn: parent

            Picture { visible: root.district.isLocked; width: 60; height: 60; path: "Icon/nav/lock" }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                horizontalAlignment: Text.AlignHCenter
                markup: root.district.isLocked ? root.district.name : root.district.name.split("").join("\n")
                size: 46
                lineHeightMode: Text.FixedHeight
                lineHeight: root.district.name.length > 3 ? 52 : 62
                color: root.district.isOpen ? Theme.paperLight : root.district.isLocked ? Theme.inkSoft : Theme.ink
            }
        }
    }
}
