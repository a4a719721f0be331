import QtQuick

// A box to tick. The screen owns `checked`, and hears of a tap through `tapped`.
Tap {
    id: root

    property string text
    property bool checked: false

    implicitWidth: label.x + label.implicitWidth + 16
    implicitHeight: Theme.tap

    Rectangle {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 54
        height: 54
        radius: 6
        color: Theme.paperLight
        border { color: Theme.ink; width: 3 }

        Rectangle {
            anchors.centerIn: parent
            width: 26
            height: 26
            rotation: 45
            color: Theme.cinnabar
            visible: root.checked
        }
    }

    Label { id: label; x: 78; anchors.verticalCenter: parent.verticalCenter; markup: root.text }
}
