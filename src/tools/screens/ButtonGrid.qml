import QtQuick
import QtQuick.Layouts
import ui

// Buttons of one size, one for each label.
Grid {
    id: root

    required property var labels
    property int rowHeight: Theme.tap

    signal chosen(int index)

    Layout.fillWidth: true
    columns: 2
    spacing: 14

    Repeater {
        model: root.labels

        InkButton {
            required property string modelData
            required property int index

            width: Math.floor((root.width + root.spacing) / root.columns) - root.spacing
            height: root.rowHeight
            text: modelData
            onTapped: root.chosen(index)
        }
    }
}
