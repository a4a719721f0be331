import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: screen.title
    onDismissed: screen.dismiss()

    InkScroll {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 1100)

        Label { Layout.fillWidth: true; markup: root.screen.desc }
    }
}
