import QtQuick
import ui

// The card of a companion.
Tap {
    id: root

    required property var companion

    Panel {
        anchors { fill: parent; margins: 10 }
        border { color: root.companion.talentColor; width: 5 }

        Seal {
            objectName: root.objectName + ".talent"
            x: 24
            y: 24
            text: root.companion.talent
            color: Qt.darker(root.companion.talentColor, 1.25)
        }
        Picture { x: parent.width - width - 22; y: 20; width: 76; height: 76; path: root.companion.weapon }

        Column {
            anchors { centerIn: parent; verticalCenterOffset: 6 }
            spacing: 8

            Avatar {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 270
                height: 270
                ring: root.companion.talentColor
                path: root.companion.portrait
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                markup: root.companion.name
                size: Theme.large
                font.bold: true
            }

            Row {
                objectName: root.objectName + ".hearts"

                Repeater {
                    model: root.companion.hearts

                    Picture {
                        id: heart

                        required property int modelData

                        width: 64
                        height: 64
                        path: "Icon/nav/heart_empty"

                        // The drawing leaves a margin, so the quarters are measured from the middle.
                        Item {
                            width: heart.width * [0, 0.34, 0.5, 0.66, 1][heart.modelData]
                            height: heart.height
                            clip: true

                            Picture { width: heart.width; height: heart.height; path: "Icon/nav/heart" }
                        }
                    }
                }
            }
        }
    }
}
