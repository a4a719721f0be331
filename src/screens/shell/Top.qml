import QtQuick
import ui

Item {
    id: root

    required property var screen

    Rectangle {
        objectName: "top.bar"
        width: parent.width
        height: Theme.topBar - 14
        color: Qt.alpha(Theme.paperLight, 0.94)

        MouseArea { anchors.fill: parent }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.ink }
        Rectangle { y: parent.height + 4; width: parent.width; height: 2; color: Qt.alpha(Theme.gold, 0.7) }
    }

    Tap {
        objectName: "top.hero"
        x: 20
        y: 12
        width: 130
        height: 130
        onTapped: root.screen.showZhuJue()

        Avatar { anchors.fill: parent; path: root.screen.portrait }
    }

    TopFigure {
        objectName: "top.gold"
        x: 166
        y: 12
        width: 320
        icon: "Icon/nav/coin"
        text: root.screen.gold.replace(/ +/g, " ")
        enabled: root.screen.offersGold
        hasPlus: enabled
        onTapped: root.screen.AdGold()

        Label { x: 6; y: 76; markup: root.screen.difficulty; size: Theme.small; color: Theme.inkSoft }
    }

    TopFigure {
        objectName: "top.actionPoints"
        x: 496
        y: 12
        width: 330
        icon: "Icon/nav/action"
        text: "行动力 " + root.screen.actionPoints
        enabled: root.screen.offersActionPoints
        onTapped: root.screen.AdXingDongLi()

        Row {
            x: 10
            y: 76
            height: 42
            spacing: 7

            Repeater {
                model: Math.min(12, Math.max(root.screen.actionPoints, root.screen.maxActionPoints))

                Rectangle {
                    required property int index

                    y: 5
                    width: 15
                    height: 32
                    radius: 7
                    color: index < root.screen.actionPoints ? Theme.jade : "transparent"
                    border { color: Theme.jadeDeep; width: 2 }
                }
            }
            TopPlus { visible: root.screen.offersActionPoints }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: 10 }
        y: 10

        IconButton {
            objectName: "top.bag"
            icon: "Icon/nav/bag"
            text: "行囊"
            iconSize: 88
            onTapped: root.screen.showXingNang()
        }
        IconButton { icon: "Icon/nav/options"; text: "设置"; iconSize: 88; onTapped: root.screen.ShowOption() }
    }
}
