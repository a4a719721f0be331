import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "称号"
    onDismissed: screen.dismiss()

    InkGrid {
        id: grid

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Math.ceil(count / columns) * cellHeight
        columns: 2
        cellHeight: 146
        rows: root.screen.titles

        delegate: Tap {
            id: title

            required property var row
            required property int index

            width: grid.cellWidth
            height: grid.cellHeight
            onTapped: root.screen.onToggle(index - 1)

            Picture { anchors { fill: parent; margins: 8 } path: title.row.plaque }
            Label {
                anchors.centerIn: parent
                markup: title.row.name
                size: Theme.large
                color: title.row.isShown ? Theme.paperLight : Theme.ink
            }
        }
    }
    Section { text: "称号加成" }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 40

        Repeater {
            model: root.screen.bonuses

            Label {
                required property string modelData

                markup: modelData
                color: Theme.jadeDeep
            }
        }
    }
    Label { Layout.alignment: Qt.AlignHCenter; markup: "所得称号皆有加成，与佩戴哪一个无关"; size: Theme.small; color: Theme.inkSoft }
}
