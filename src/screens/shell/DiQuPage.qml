import QtQuick
import QtQuick.Layouts
import liunian
import ui

PageFrame {
    id: root

    required property var screen
    // Read once, as a list from the screen is otherwise read anew at every look into it.
    readonly property var signs: App.once(screen.signs)
    readonly property var cards: App.once(screen.cards)
    readonly property bool isDistrictOpen: screen.districtName !== ""
    // Those who have left keep their places for a moment, as gaps; a district left by all is said to be empty at once.
    readonly property bool isDeserted: !cards.some(card => !card.isGone)

    title: screen.title
    // A talk is held on the ground of its district, which shows a place's own landscape only when it stands outdoors.
    backdrop: screen.isInConversation && screen.scenery !== "" && !screen.scenery.endsWith("野外") ? screen.scenery
        : "Scenery/place/" + screen.title
    isCleared: screen.isInConversation

    Item { Layout.fillHeight: true }

    Panel {
        objectName: "region.people"
        Layout.fillWidth: true
        implicitHeight: 112 + people.cellHeight * (root.cards.length > people.columns ? 2 : 1)

        Section {
            x: 30
            y: 24
            width: parent.width - 2 * x
            text: root.isDistrictOpen ? root.screen.districtName : root.screen.title
        }

        InkGrid {
            id: people

            anchors { fill: parent; margins: 16; topMargin: 96 }
            columns: root.cards.length > 4 ? 5 : 4
            cellHeight: cellWidth + 30
            rows: root.cards
            delegate: DiQuNPC {
                required property var row
                required property int index

                width: people.cellWidth
                height: people.cellHeight
                npc: row
                onTapped: root.screen.talk(index)
            }
        }

        Row {
            anchors.centerIn: people
            visible: root.isDeserted
            spacing: 24

            Picture { width: 300; height: 216; path: "Ui/empty" }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                markup: root.isDistrictOpen ? "四下无人，唯有风声。" : "点一块路牌，过去看看。"
                size: 42
                color: Theme.inkSoft
            }
        }
    }

    // The signs hang beneath the people, so that they stay in place however many there are.
    Item {
        Layout.fillWidth: true
        Layout.topMargin: -Theme.gap - 6
        Layout.leftMargin: -24
        Layout.rightMargin: -24
        implicitHeight: 326

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 24
            height: 16
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.wood, 1.6) }
                GradientStop { position: 1; color: Theme.wood }
            }
        }

        Row {
            id: signRow

            anchors.horizontalCenter: parent.horizontalCenter
            y: 14

            Repeater {
                model: root.signs.length

                QuYu {
                    required property int index

                    width: Math.min(150, 1016 / root.signs.length)
                    cord: index % 2 === 0 ? 22 : 62
                    district: root.signs[index]
                    onTapped: root.screen.gotoQuyu(index)
                }
            }
        }
    }
}
