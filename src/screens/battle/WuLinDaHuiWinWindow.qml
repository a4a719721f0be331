import QtQuick
import ui

Item {
    id: root

    required property var screen

    Backdrop { path: "Scenery/arena" }
    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.night, 0.78) }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    Item {
        id: suduxian

        x: root.width / 2
        y: root.height / 2 - 20

        RotationAnimation on rotation { from: 0; to: 360; duration: 120000; loops: Animation.Infinite }

        Repeater {
            model: 48

            Rectangle {
                required property int index

                x: -width / 2
                width: index % 2 ? 6 : 16
                height: index % 2 ? 620 : 860
                antialiasing: true
                transformOrigin: Item.Top
                rotation: index * 7.5
                gradient: Gradient {
                    GradientStop { position: 0.2; color: Qt.alpha(Qt.lighter(Theme.gold, 1.4), 0.8) }
                    GradientStop { position: 1; color: Qt.alpha(Theme.gold, 0) }
                }
            }
        }
    }

    Avatar {
        id: face

        anchors.centerIn: suduxian
        width: 520
        height: 520
        path: root.screen.portrait
        ring: Theme.gold

        NumberAnimation on scale { from: 0.4; to: 1; duration: 500; easing.type: Easing.OutBack }

        Seal { x: 380; y: 380; rotation: 8; size: 96; text: "魁" }
    }

    Title { anchors.horizontalCenter: parent.horizontalCenter; y: face.y - 360; red: true; size: 104; text: "技压群雄" }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: face.y + face.height + 90
        spacing: 24

        Label { anchors.horizontalCenter: parent.horizontalCenter; markup: root.screen.champion; size: 66; color: Theme.paperLight }
        Label { anchors.horizontalCenter: parent.horizontalCenter; markup: "连胜四场，夺得本届武林大会魁首"; color: Theme.paperDark }
        Item { width: 1; height: 60 }
        InkButton { anchors.horizontalCenter: parent.horizontalCenter; text: "领取奖励"; primary: true; width: 440; onTapped: root.screen.claim() }
    }
}
