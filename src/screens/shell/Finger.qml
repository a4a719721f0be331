import QtQuick
import ui

// A pointing hand, whose fingertip is at this item's position.
Item {
    id: root

    // Taps the air a few times when it appears.
    property bool beckons: false

    Picture {
        x: -40
        y: -14
        width: 150
        height: 150
        path: "Icon/nav/finger"

        SequentialAnimation on scale {
            running: root.beckons && root.visible
            loops: 4
            alwaysRunToEnd: true

            NumberAnimation { to: 0.84; duration: 320; easing.type: Easing.InQuad }
            NumberAnimation { to: 1; duration: 420; easing.type: Easing.OutQuad }
        }
    }
}
