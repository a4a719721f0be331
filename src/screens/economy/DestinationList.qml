import QtQuick
import QtQuick.Layouts
import ui

// The rows of a directory.
InkList {
    id: root

    required property var screen

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: Math.max(2, count) * (170 + spacing)
    rows: screen.rows

    delegate: HuoDongOption {
        required property var row
        required property int index

        width: root.width - 12
        height: 170
        option: row
        onTapped: root.screen.ClickAction(index)
    }
}
