import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "江湖密令"
    onDismissed: screen.Close()
    actions: [
        InkButton { width: 340; text: "改日再说"; onTapped: root.screen.Reject() },
        InkButton { width: 340; text: "留个评价"; primary: true; onTapped: root.screen.Confirm() }
    ]

    Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 380; implicitHeight: 380; path: "Scenery/season/3" }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        markup: "行走江湖十余载，这一路可还合意？\n若肯留下只言片语，便是我们的福气。"
        size: 42
        lineHeight: 1.25
    }
}
