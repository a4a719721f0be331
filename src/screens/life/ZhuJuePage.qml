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
            // On the shortest screen a little more than it needs: room under the face for a notice of the year's gains.
            Layout.minimumHeight: implicitHeight + 60
            identity: root.screen.identity
            standing: root.screen.standing

            IconButton {
                objectName: "hero.pill"
                // By the portrait's upper edge, left of the face, where it leaves the room under the face free.
                anchors { left: parent.left; leftMargin: -16 }
                y: 0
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

            HeroGate {
                objectName: "hero.activity"
                icon: "Icon/nav/activity"
                text: "活动"
                onTapped: root.screen.showHuoDong()
            }
            HeroGate {
                objectName: "hero.bag"
                icon: "Icon/nav/bag"
                text: "行囊"
                alert: root.screen.hasNewItems
                onTapped: root.screen.showXingNang()
            }
            HeroGate {
                objectName: "hero.arts"
                icon: "Icon/nav/arts"
                text: "武功"
                locked: root.locks.arts
                onTapped: root.screen.showWuGong()
            }
            HeroGate {
                objectName: "hero.sect"
                visible: root.screen.hasSectButton
                icon: root.screen.identity.emblem
                text: "门派"
                locked: root.locks.sect
                onTapped: root.screen.showMenPai()
            }
            HeroGate {
                objectName: "hero.world"
                icon: "Icon/nav/map"
                text: "江湖"
                locked: root.locks.world
                onTapped: root.screen.showJiangHu()
            }
            HeroGate {
                objectName: "hero.team"
                icon: "Icon/nav/team"
                text: "队友"
                locked: root.locks.team
                onTapped: root.screen.showDuiYou()
            }
        }
    }
}
