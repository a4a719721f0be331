import QtQuick
import QtQuick.Layouts
import ui
import "../economy"
import "../life"
import "../martial"

WindowFrame {
    id: root

    required property var screen
    readonly property var identity: screen.identity

    title: identity.name
    onDismissed: screen.dismiss()

    RowLayout {
        spacing: 36

        Avatar {
            implicitWidth: 340
            implicitHeight: 340
            ring: root.identity.talent !== "" ? root.identity.talentColor : Theme.ink
            path: root.identity.portrait

            Seal {
                id: talent

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
                visible: text !== ""
                text: root.identity.talent
                size: Theme.body
                color: Qt.darker(root.identity.talentColor, 1.25)
            }
            HelpButton {
                anchors { left: talent.right; verticalCenter: talent.verticalCenter }
                visible: root.identity.hasTalentHint
                onTapped: root.screen.explainTalent()
            }
        }

        ColumnLayout {
            spacing: 26

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                markup: root.identity.sect
                size: 44
                fits: true
            }
            Title { Layout.fillWidth: true; implicitWidth: 0; text: root.identity.power; size: 48; red: true }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 48

                Label { markup: root.identity.fame }
                Label { markup: root.identity.chivalry }
            }
        }
    }

    Tabs {
        objectName: "character.tab"
        Layout.fillWidth: true
        labels: ["属性", "武功", "物品"]
        current: root.screen.tab
        onChosen: index => root.screen.showTab(index)
    }

    StackLayout {
        Layout.preferredHeight: 690
        Layout.leftMargin: -18
        Layout.rightMargin: -18
        currentIndex: root.screen.tab

        HeroFigures { screen: root.screen; isHero: false }

        InkGrid {
            id: arts

            columns: 4
            cellHeight: 244
            rows: root.screen.arts
            emptyText: "不曾习武。"
            delegate: Item {
                id: art

                required property var row

                width: arts.cellWidth
                height: arts.cellHeight

                WuGongIcon { anchors.centerIn: parent; width: 210; art: art.row }
            }
        }

        InkGrid {
            id: items

            cellHeight: 226
            rows: root.screen.items
            emptyText: "身无长物。"
            delegate: ItemCell {
                required property var row

                width: items.cellWidth
                height: items.cellHeight
                enabled: false
                cell: row
            }
        }
    }
}
