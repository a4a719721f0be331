import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    dismissable: false
    actions: [
        InkButton { width: 340; text: "再想想"; onTapped: root.screen.cancel() },
        InkButton { width: 340; text: root.screen.yes; primary: true; onTapped: root.screen.confirm() }
    ]

    Avatar { Layout.alignment: Qt.AlignHCenter; implicitWidth: 280; implicitHeight: 280; path: root.screen.portrait }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        markup: root.screen.question
        size: 44
        lineHeight: 1.25
    }
}
