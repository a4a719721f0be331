import QtQuick
import QtQuick.Layouts
import ui

// A chain in words: what it asks for, and what each level gives.
Panel {
    id: root

    required property var chain

    implicitHeight: column.implicitHeight + 52

    ColumnLayout {
        id: column

        x: 28
        y: 24
        width: parent.width - 56
        spacing: 10

        RowLayout {
            spacing: Theme.gap

            Picture { Layout.preferredWidth: 110; Layout.preferredHeight: 110; path: root.chain.picture }
            ColumnLayout {
                spacing: 2

                Label { markup: root.chain.name; size: Theme.large; font.bold: true }
                Label { Layout.fillWidth: true; markup: root.chain.desc; size: Theme.small; color: Theme.inkSoft }
            }
        }
        Repeater {
            model: root.chain.levels

            RowLayout {
                id: level

                required property var modelData

                spacing: 48
                opacity: modelData.isLit ? 1 : 0.49

                Seal {
                    Layout.leftMargin: 28
                    Layout.preferredWidth: 54
                    text: level.modelData.qty
                    color: level.modelData.isLit ? Theme.gold : Theme.inkSoft
                }
                Label { Layout.fillWidth: true; markup: level.modelData.desc; size: 36 }
            }
        }
    }
}
