import QtQuick
import QtQuick.Layouts
import ui

StartFrame {
    id: root

    title: "侠客传"

    InkList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap
        rows: root.screen.entries

        delegate: Tap {
            id: entry

            required property var row
            required property int index

            objectName: "scenario" + index
            width: ListView.view.width
            height: 290
            enabled: row.isOpen
            dimsWhenDisabled: false
            onTapped: root.screen.selectJuben(index)

            Panel { anchors.fill: parent }
            Avatar { x: 32; y: 30; width: 230; height: 230; path: entry.row.portrait; opacity: entry.enabled ? 1 : 0.6 }
            Column {
                x: 300
                anchors.verticalCenter: parent.verticalCenter
                width: 680
                spacing: 14

                Row {
                    spacing: 20

                    Label { markup: entry.row.name; size: 60; font.bold: true }
                    Seal {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.row.isOpen
                        text: entry.row.difficulty
                        color: Theme.indigo
                    }
                }
                Label {
                    width: parent.width
                    markup: entry.row.isAnnounced ? "敬请期待" : entry.row.story
                    size: entry.row.isOpen ? 44 : 36
                    color: entry.row.isOpen ? Theme.ink : Theme.inkSoft
                }
                Label {
                    visible: !entry.row.isAnnounced
                    markup: entry.row.reward
                    size: 36
                    color: Theme.wood
                }
            }
            Seal { x: parent.width - 190; y: 40; visible: entry.row.isClear; text: "已通关"; size: 38; rotation: 8 }
        }
    }
}
