import QtQuick
import QtQuick.Layouts
import ui

// The top of an item's description: its cell, its name, and seals for its grade and kind.
RowLayout {
    id: root

    required property var detail
    property int frameSize: 130

    signal cellTapped

    spacing: 24

    ItemCell {
        objectName: "item.cell"
        cell: root.detail.cell
        showsName: false
        frameSize: root.frameSize
        onTapped: root.cellTapped()
    }
    ColumnLayout {
        spacing: 10

        Label { Layout.fillWidth: true; markup: root.detail.name ?? ""; size: 50; fits: true; font.bold: true }
        RowLayout {
            spacing: 14

            Seal {
                text: root.detail.rare ?? ""
                color: Qt.tint(root.detail.rareColour ?? Theme.ink, Qt.alpha(Theme.inkSoft, 0.3))
            }
            Seal { text: root.detail.type ?? ""; color: Theme.inkSoft }
            Label { Layout.leftMargin: 10; markup: root.detail.quantity ?? ""; size: 36; color: Theme.inkSoft }
        }
    }
}
