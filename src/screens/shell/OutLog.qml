import QtQuick
import QtQuick.Layouts
import ui

Loader {
    id: root

    required property var screen

    z: Theme.toastLayer + 1
    active: screen.lines.length > 0

    sourceComponent: Item {
        Panel {
            x: Theme.margin
            y: Theme.topBar
            width: parent.width - 2 * Theme.margin
            height: Math.min(760, list.contentHeight + 170)
            color: Theme.paperLight

            MouseArea { anchors.fill: parent }
            Label { x: 36; y: 40; markup: "<b>出了差错</b>  " + root.screen.version; color: Theme.crimson }
            IconButton {
                objectName: "log.close"
                anchors { right: parent.right; top: parent.top; margins: 12 }
                icon: "Icon/nav/close"
                iconSize: 70
                onTapped: root.screen.dismiss()
            }
            InkScroll {
                id: list

                anchors { fill: parent; margins: 36; topMargin: 126 }

                Label { Layout.fillWidth: true; markup: root.screen.lines.join("\n"); size: Theme.small }
            }
        }
    }
}
