import QtQuick
import ui

// A recycling grid of item cells, of which one may be `chosen`.
InkGrid {
    id: root

    property int chosen: -1
    // A list that is switched to another tab starts at its top.
    property int tab: 0
    property bool showsMarks: false

    signal picked(int index)
    signal marked(int index)

    cellHeight: 236
    onTabChanged: positionViewAtBeginning()

    delegate: ItemCell {
        id: entry

        required property var row
        required property int index

        objectName: root.objectName + index
        width: root.cellWidth
        cell: row
        selected: index === root.chosen
        onTapped: root.picked(index)

        Loader {
            x: entry.width - 76
            y: -16
            active: root.showsMarks
            sourceComponent: Toggle {
                objectName: "mark" + entry.index
                width: 84
                height: 96
                checked: entry.row.marked ?? false
                onTapped: root.marked(entry.index)
            }
        }
    }
}
