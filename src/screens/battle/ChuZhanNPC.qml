import QtQuick
import ui

// One fighter in the choice of companions.
Item {
    id: root

    required property var fighter

    Panel { anchors { fill: parent; margins: 8 } selected: root.fighter.selected }
    Avatar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 176
        height: 176
        path: root.fighter.portrait
        ring: root.fighter.selected ? Theme.cinnabar : Theme.ink
    }
    Seal { x: 20; y: 20; visible: root.fighter.selected; text: "战" }
    Label { x: 20; y: 210; width: parent.width - 40; horizontalAlignment: Text.AlignHCenter; fits: true; markup: root.fighter.name }
    Rectangle {
        x: 30
        y: 264
        width: parent.width - 60
        height: 50
        radius: 6
        color: root.fighter.selected ? Theme.cinnabar : Theme.paperDark

        Label {
            anchors.centerIn: parent
            markup: root.fighter.power
            size: Theme.small
            color: root.fighter.selected ? Theme.paperLight : Theme.ink
        }
    }
}
