import QtQuick
import ui

Item {
    id: root

    required property var screen

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bottomBar - 10
        visible: root.screen.isOnHeroPage
        color: Qt.alpha(Theme.paperLight, 0.94)

        Rectangle { width: parent.width; height: 3; color: Theme.ink }

        Row {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            IconButton {
                objectName: "middle.chronicle"
                icon: "Icon/nav/chronicle"
                text: "纪要"
                alert: root.screen.hasNewQuest
                onTapped: root.screen.ShowHideJiYao()
            }
            IconButton { icon: "Icon/nav/rumour"; text: "传闻"; onTapped: root.screen.showChuanWen() }
            IconButton {
                icon: "Icon/nav/goal"
                text: "目标"
                alert: root.screen.hasGoalToClaim
                onTapped: root.screen.muBiao()
            }
            IconButton { icon: "Icon/nav/book"; text: "图鉴"; onTapped: root.screen.tuJian() }
            IconButton { icon: "Icon/nav/mail"; text: "信箱"; alert: root.screen.hasMail; onTapped: root.screen.showMail() }
        }

        InkButton {
            objectName: "middle.nextYear"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 310
            height: 130
            primary: true
            size: 54
            text: "下一年"
            onTapped: root.screen.nextyearclick()
        }
    }

    Tap {
        objectName: "middle.review"
        // On the hero page, under the card of name and standing and above the figures: the corner left of the face
        // holds the pill, and the room under the face is kept for the year's notices.
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: Theme.topBar + 490
        width: 200
        height: Theme.tap
        visible: root.screen.isOnHeroPage && root.screen.asksForReview
        onTapped: root.screen.ShowTapTap()

        Seal { anchors.centerIn: parent; text: "江湖密令"; size: 36; rotation: -8 }
    }

    InkButton {
        objectName: "middle.back"
        x: Theme.margin
        y: parent.height - (Theme.bottomBar + height) / 2
        width: Theme.backButton
        visible: !root.screen.isOnHeroPage
        icon: "Icon/nav/back"
        text: "返回"
        onTapped: root.screen.Back()
    }

    Loader {
        anchors.fill: parent
        active: root.screen.isTurningYear
        sourceComponent: YearTurn { age: root.screen.age + 1 }
    }
}
