import QtQuick
import ui

Item {
    id: root

    required property var screen

    MouseArea { anchors.fill: parent; hoverEnabled: true }

    // The eyes close, and open twice more.
    Rectangle {
        property real darkness

        anchors.fill: parent
        color: Theme.night
        opacity: darkness

        SequentialAnimation on darkness {
            running: !root.screen.isRetirement

            NumberAnimation { to: 0.5; duration: 1600 }
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 0.6; duration: 1800 }
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 1; duration: 3000 }
        }
    }

    LifeReview {
        anchors.fill: parent
        screen: root.screen
        heading: root.screen.isRetirement ? "归隐山林" : "一世终了"
        name: root.screen.name
        visible: root.screen.isRevealed
        opacity: root.screen.isRevealed ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 900 } }
    }
}
