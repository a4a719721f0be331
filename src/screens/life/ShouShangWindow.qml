import QtQuick

// The eyelids fall twice and lift again before everything goes dark.
Item {
    required property var screen

    MouseArea { anchors.fill: parent }

    Rectangle {
        property real darkness

        anchors.fill: parent
        color: "black"
        opacity: darkness

        SequentialAnimation on darkness {
            NumberAnimation { to: 0.5; duration: 1600 }
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 0.6; duration: 1800 }
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 1; duration: 3000 }
            PauseAnimation { duration: 2000 }
            NumberAnimation { to: 0; duration: 2000 }
        }
    }
}
