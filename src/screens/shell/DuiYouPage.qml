import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen

    title: "队友"
    backdrop: "Scenery/home"
    tools: [
        Seal {
            objectName: "team.count"
            anchors.verticalCenter: parent.verticalCenter
            text: root.screen.count
            size: 42
            color: Theme.ink
        },
        HelpButton { onTapped: root.screen.showHelp() }
    ]

    InkGrid {
        id: party

        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: 2
        cellHeight: Math.min(540, Math.floor(height / 3))
        rows: root.screen.cards
        emptyText: "独行江湖，尚无人作伴。\n与侠客交好之后，便可邀请同行。"

        delegate: DuiYouOption {
            required property var row
            required property int index

            objectName: "team.card" + index
            width: party.cellWidth
            height: party.cellHeight
            companion: row
            onTapped: root.screen.talkWithDuiyou(index)
        }
    }
}
