import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: screen.topic + "须知"
    onDismissed: screen.dismiss()

    InkScroll {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight
        spacing: 30

        Repeater {
            model: root.screen.items

            RowLayout {
                id: item

                required property string modelData
                required property int index

                spacing: 4

                Label {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 90
                    horizontalAlignment: Text.AlignRight
                    markup: item.index + 1 + "）"
                    color: Theme.cinnabar
                }
                Label { Layout.fillWidth: true; markup: item.modelData; lineHeight: 1.1 }
            }
        }
    }
}
