import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "连锁"
    onDismissed: screen.dismiss()

    InkGrid {
        id: grid

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(3.5, Math.ceil(count / columns)) * cellHeight
        cellHeight: 244
        rows: root.screen.chains
        delegate: Tap {
            id: cell

            required property var row
            required property int index

            objectName: "chains.cell" + index
            width: grid.cellWidth
            height: grid.cellHeight
            onTapped: root.screen.showLiansuoInfo(index)

            Panel { anchors { fill: parent; margins: 5 } selected: cell.index === root.screen.selected }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 18; markup: cell.row.name; size: Theme.small }
            LianSuo { anchors.horizontalCenter: parent.horizontalCenter; y: 62; standing: cell.row }
        }
    }
    // Room for the longest chain, so that the window keeps its place as the selection changes.
    LianSuoLevels { Layout.fillWidth: true; Layout.minimumHeight: 400; chain: root.screen.chain }
}
