import QtQuick
import liunian
import ui

Loader {
    id: root

    required property var screen

    // Result lines wait until the cover is down.
    KeepClear.mark: KeepClear.Cover
    z: Theme.coverLayer
    active: opacity > 0
    opacity: screen.isCovering ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 160 } }

    sourceComponent: Rectangle {
        color: Theme.paper

        MouseArea { anchors.fill: parent; enabled: root.screen.isCovering }
        Backdrop { path: "Scenery/title_wide"; pan: root.screen.isHeroine ? 1 : 0 }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
            spacing: 28

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 130
                height: 130
                path: "Ui/taiji"

                RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
            }
            Title { anchors.horizontalCenter: parent.horizontalCenter; text: root.screen.caption; size: Theme.large }
            Bar {
                width: 760
                height: 18
                color: Theme.ink
                Component.onCompleted: value = Qt.binding(() => root.screen.progress)
            }
        }
    }
}
