import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "选择出战"
    dismissable: false
    actions: InkButton { objectName: "companions.fight"; text: "出战"; primary: true; width: 440; onTapped: root.screen.ChuZhan() }

    RowLayout {
        spacing: 40

        ChuZhanNPC { Layout.preferredWidth: grid.cellWidth; Layout.preferredHeight: grid.cellHeight; fighter: root.screen.leader }
        Column {
            // The rest of the row, whatever its lines would take: the strength wraps within it.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 6

            Label { markup: "出战人数"; color: Theme.inkSoft }
            Label { markup: root.screen.qtylabel; size: 96; color: Theme.cinnabar }
            Label {
                markup: grid.count > 0 ? "点选队友，与你并肩一战。" : "尚无队友，这一战只能靠自己。"
                color: Theme.inkSoft
            }
            Label {
                objectName: "companions.strength"
                width: parent.width
                markup: root.screen.strength
                color: root.screen.isOutmatched ? Theme.crimson : Theme.jade
            }
        }
    }
    Section { visible: grid.visible; text: "队友" }
    InkGrid {
        id: grid

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(2.6, Math.ceil(count / columns)) * cellHeight
        visible: count > 0
        columns: 3
        cellWidth: 301
        cellHeight: 340
        rows: root.screen.teammates
        delegate: Tap {
            id: cell

            required property var row
            required property int index

            objectName: "companions.cell" + index
            width: grid.cellWidth
            height: grid.cellHeight
            onTapped: root.screen.SelectDuiYou(index)

            ChuZhanNPC { anchors.fill: parent; fighter: cell.row }
        }
    }
}
