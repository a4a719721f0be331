import QtQuick
import ui

Item {
    id: root

    required property var screen
    readonly property bool isDeath: screen.isDeath

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.night, root.isDeath ? 0.9 : 0.72)

        NumberAnimation on opacity { from: 0; to: 1; duration: 250 }
    }
    MouseArea { anchors.fill: parent }

    Item {
        id: verdict

        x: parent.width / 2
        y: parent.height * 0.42

        NumberAnimation on scale { from: 1.8; to: 1; duration: 300; easing.type: Easing.OutBack }
        NumberAnimation on opacity { from: 0; to: 1; duration: 150 }

        Picture {
            anchors.centerIn: parent
            width: 960
            height: 960
            asynchronous: true
            path: root.isDeath ? "Effects/splash~8c2023ff" : root.screen.isWin ? "Effects/ring~d9b45aff" : "Effects/ring~75807fff"
        }
        Picture {
            anchors.centerIn: parent
            width: 1000
            height: 340
            rotation: -6
            visible: !root.isDeath
            stretches: true
            path: root.screen.isWin ? "Ui/stroke_red" : "Ui/stroke"
        }
        Label {
            anchors.centerIn: parent
            rotation: root.isDeath ? 0 : -6
            markup: root.isDeath ? "死" : root.screen.isWin ? "胜利" : "失败"
            size: root.isDeath ? 260 : 210
            color: Theme.paperLight
            font { bold: true; letterSpacing: root.isDeath ? 0 : 20 }
        }
    }

    // A skipped fight says what decided it.
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: verdict.y + 250
        width: 900
        height: reason.height + 44
        visible: root.screen.reason !== ""
        color: Theme.paperLight

        Label {
            id: reason

            anchors.centerIn: parent
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            markup: root.screen.reason
        }
    }

    // The way off the field keeps its place after every fight. The offer of a video stands well above the verdict, away
    // from where a thumb taps through the end of a fight or the next conversation.
    InkButton {
        objectName: "battle.help"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.topBar + 60, verdict.y - 560)
        width: 620
        visible: root.screen.offersHelp
        icon: "Icon/nav/advert"
        text: "请高手相助，再战一场"
        onTapped: root.screen.playAds()
    }
    InkButton {
        objectName: "battle.leave"
        anchors.horizontalCenter: parent.horizontalCenter
        y: verdict.y + 520
        width: 620
        primary: true
        text: "离开战场"
        onTapped: root.screen.exitBattle()
    }
}
