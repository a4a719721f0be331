import QtQuick
import QtQuick.Layouts
import ui

// A way to another page.
Tap {
    id: gate

    property string icon
    property string text
    property bool locked: false
    property bool alert: false

    Layout.fillWidth: true
    implicitHeight: 180

    Rectangle {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        width: 132
        height: 132
        radius: 66
        color: gate.locked ? Theme.paperDark : Theme.paperLight
        border { color: gate.locked ? Theme.inkFaint : Theme.ink; width: 3 }

        Picture { anchors { fill: parent; margins: 16 } path: gate.icon; opacity: gate.locked ? 0.3 : 1 }
        Picture { x: 80; y: 78; width: 58; height: 58; visible: gate.locked; path: "Icon/nav/lock" }
        RedDot { anchors.margins: 2; visible: gate.alert }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: 2 }
        markup: gate.text
        color: gate.locked ? Theme.inkFaint : Theme.ink
    }
}
