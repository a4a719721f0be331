import QtQuick
import QtQuick.Layouts
import ui

StartFrame {
    id: root

    component Mode: Tap {
        id: mode

        property string name
        property string picture
        property string pitch
        property string lockHint

        Layout.fillWidth: true
        Layout.margins: 16
        implicitHeight: 600

        Panel { anchors.fill: parent }
        Picture {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 500
            height: 500
            path: mode.picture
            opacity: mode.lockHint === "" ? 1 : 0.45
        }
        Picture {
            x: 204
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 140
            path: mode.lockHint === "" ? "" : "Icon/nav/lock"
        }
        Column {
            x: 548
            anchors.verticalCenter: parent.verticalCenter
            width: 392
            spacing: 22

            Label { markup: mode.name; size: 104; font { bold: true; letterSpacing: 10 } }
            Divider { width: parent.width }
            Label { width: parent.width; markup: mode.pitch; lineHeight: 1.2; color: Theme.inkSoft }
            Label { width: 300; visible: markup !== ""; markup: mode.lockHint; size: 40; color: Theme.crimson }
        }
    }

    title: "选择玩法"
    veil: 0.55

    Item { Layout.fillHeight: true }
    Mode {
        name: "人生剧"
        picture: "Scenery/season/1"
        pitch: "十岁起步，拜师学艺。\n是正是邪，是聚是散，\n这一生由你来写。"
        onTapped: root.screen.normalMode()
    }
    Mode {
        name: "侠客传"
        picture: "Scenery/season/4"
        pitch: "化身一位成名侠客，\n带着一身武艺上路。"
        lockHint: root.screen.isHeroModeLocked ? root.screen.lockHint : ""
        onTapped: root.screen.vandorMode()
    }
    Item { Layout.fillHeight: true }
}
