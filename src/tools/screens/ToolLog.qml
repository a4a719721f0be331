import QtQuick
import QtQuick.Layouts
import ui

// The lines of a tool's log, scrolled to the newest.
Panel {
    id: root

    required property var lines

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumHeight: 130

    InkList {
        id: list

        anchors { fill: parent; margins: 22 }
        spacing: 0
        rows: root.lines
        onRowsChanged: afterLayout.restart()
        onContentHeightChanged: if (!moving) afterLayout.restart()

        Timer { id: afterLayout; interval: 1; onTriggered: list.positionViewAtEnd() }

        delegate: Label {
            required property var row

            width: list.width - 12
            markup: row
            size: Theme.small
            color: Theme.inkSoft
        }
    }
}
