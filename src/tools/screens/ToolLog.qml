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
        onRowsChanged: followEnd()
        onContentHeightChanged: if (!moving) followEnd()

        // The linter of Qt 6.4 does not know that callLater is a method.
        function followEnd() {
            Qt.callLater(positionViewAtEnd) // qmllint disable
        }

        delegate: Label {
            required property var row

            width: list.width - 12
            markup: row
            size: Theme.small
            color: Theme.inkSoft
        }
    }
}
