import QtQuick
import ui

Rectangle {
    required property var screen

    color: Qt.alpha(Theme.night, 0.8)

    MouseArea { anchors.fill: parent; hoverEnabled: true }
    Picture {
        anchors.centerIn: parent
        width: 150
        height: 150
        path: "Ui/taiji"

        RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
    }
}
