import QtQuick
import QtQuick.Layouts
import ui

// A way to live a life: its picture, what it promises and, while it is locked, why.
Tap {
    id: mode

    property string name
    property string picture
    property string pitch
    property string lockHint

    Layout.fillWidth: true
    Layout.margins: 16
    implicitHeight: 600

    Panel { anchors.fill: parent }
    Picture {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 500
        height: 500
        path: mode.picture
        opacity: mode.lockHint === "" ? 1 : 0.45
    }
    Picture {
        x: 204
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 140
        path: mode.lockHint === "" ? "" : "Icon/nav/lock"
    }
    Column {
        x: 548
        anchors.verticalCenter: parent.verticalCenter
        width: 392
        spacing: 22

        Label { markup: mode.name; size: 104; font { bold: true; letterSpacing: 10 } }
        Divider { width: parent.width }
        Label { width: parent.width; markup: mode.pitch; lineHeight: 1.2; color: Theme.inkSoft }
        Label { width: 300; visible: markup !== ""; markup: mode.lockHint; size: 40; color: Theme.crimson }
    }
}
