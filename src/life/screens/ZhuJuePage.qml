import QtQuick
import QtQuick.Layouts
import ui

Item {
    id: root

    required property var screen
    readonly property var locks: screen.locks
    // A conversation is played against the landscape alone.
    property real presence: screen.isInConversation ? 0 : 1

    Behavior on presence { NumberAnimation { duration: 160 } }

    // A way to another page.
    component Gate: Tap {
        id: gate

        property string icon
        property string text
        property bool locked: false
        property bool alert: false

        Layout.fillWidth: true
        implicitHeight: 180

        Rectangle {
            id: disc

            anchors.horizontalCenter: parent.horizontalCenter
            width: 132
            height: 132
            radius: 66
            color: gate.locked ? Theme.paperDark : Theme.paperLight
            border { color: gate.locked ? Theme.inkFaint : Theme.ink; width: 3 }

            Picture { anchors { fill: parent; margins: 16 } path: gate.icon; opacity: gate.locked ? 0.3 : 1 }
            Picture { x: 80; y: 78; width: 58; height: 58; visible: gate.locked; path: "Icon/nav/lock" }
            RedDot { anchors.margins: 2; visible: gate.alert }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: 2 }
            markup: gate.text
            color: gate.locked ? Theme.inkFaint : Theme.ink
        }
    }

    Backdrop { path: "Scenery/place/" + root.screen.identity.home }

    // Mist rises from the foot of the page, so that the figures lie on quiet paper.
    Rectangle {
        anchors.fill: parent
        opacity: root.presence
        gradient: Gradient {
            GradientStop { position: 0.1; color: Qt.alpha(Theme.paper, 0.15) }
            GradientStop { position: 0.5; color: Qt.alpha(Theme.paper, 0.5) }
            GradientStop { position: 0.9; color: Qt.alpha(Theme.paper, 0.9) }
        }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBar + 6; bottomMargin: Theme.bottomBar + 4 }
        spacing: 16
        opacity: root.presence

        HeroBanner {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: implicitHeight
            identity: root.screen.identity
            standing: root.screen.standing

            IconButton {
                objectName: "hero.pill"
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: -16 }
                visible: root.screen.offersPill
                icon: "Texture/item/hulu_jin"
                iconSize: 88
                text: "丹药"
                alert: root.screen.isPillOfferNew
                onTapped: root.screen.AdDanYao()

                Rectangle {
                    anchors { fill: parent; margins: -4 }
                    z: -1
                    radius: 20
                    color: Theme.paperLight
                    border { color: Theme.gold; width: 2 }
                }
            }
        }

        HeroFigures {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 860
            Layout.maximumHeight: 900
            screen: root.screen
        }

        RowLayout {
            Layout.fillHeight: false
            spacing: 0

            Gate {
                objectName: "hero.activity"
                icon: "Icon/nav/activity"
                text: "活动"
                onTapped: root.screen.showHuoDong()
            }
            Gate {
                objectName: "hero.bag"
                icon: "Icon/nav/bag"
                text: "行囊"
                alert: root.screen.hasNewItems
                onTapped: root.screen.showXingNang()
            }
            Gate {
                objectName: "hero.arts"
                icon: "Icon/nav/arts"
                text: "武功"
                locked: root.locks.arts
                onTapped: root.screen.showWuGong()
            }
            Gate {
                objectName: "hero.sect"
                visible: root.screen.hasSectButton
                icon: root.screen.identity.emblem
                text: "门派"
                locked: root.locks.sect
                onTapped: root.screen.showMenPai()
            }
            Gate {
                objectName: "hero.world"
                icon: "Icon/nav/map"
                text: "江湖"
                locked: root.locks.world
                onTapped: root.screen.showJiangHu()
            }
            Gate {
                objectName: "hero.team"
                icon: "Icon/nav/team"
                text: "队友"
                locked: root.locks.team
                onTapped: root.screen.showDuiYou()
            }
        }
    }
}
