import QtQuick
import ui

Item {
    id: root

    required property var screen

    Backdrop { path: "Scenery/home" }
    MouseArea { anchors.fill: parent; hoverEnabled: true }
    Title { anchors.horizontalCenter: parent.horizontalCenter; y: 110; size: 66; text: "此生所得" }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -70 }
        width: 900
        spacing: 28

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 680
            height: 680
            path: "Ui/enso"

            Rectangle { anchors { fill: parent; margins: 60 } z: -1; radius: width / 2; color: Theme.paperLight }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 170; markup: "真元"; size: 60 }
            Label {
                y: 260
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                markup: root.screen.shownPoints + "<size=60>点</size>"
                size: 160
                color: Theme.cinnabar
            }
            // Within the circle of the points it doubles, away from the way on beneath.
            InkButton {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 468
                width: 330
                height: 110
                visible: root.screen.offersDouble
                opacity: root.screen.isVideoReady ? 1 : 0.55
                icon: "Icon/nav/advert"
                text: "双倍真元"
                onTapped: root.screen.showAds()
            }
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            markup: "毕生修为，化作真元。\n以之打通经脉，来世便能走得更远。"
            size: 42
            lineHeight: 1.25
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            markup: root.screen.unlocks.join("\n")
            size: 42
            lineHeight: 1.2
            color: Theme.jadeDeep
        }
    }

    InkButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 250 }
        width: 400
        height: 130
        primary: true
        text: "再入轮回"
        onTapped: root.screen.finish()
    }
}
