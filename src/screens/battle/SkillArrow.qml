import QtQuick
import ui

// Turns the row of moves by one, to either side of it.
Tap {
    width: 116
    height: 216

    Picture {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -70
        width: 180
        height: 180
        path: "Effects/pointer"
    }
}
