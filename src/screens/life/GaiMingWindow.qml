import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "更改名号"
    onDismissed: screen.cancel()
    actions: [
        InkButton { text: "作罢"; width: 300; onTapped: root.screen.cancel() },
        InkButton { text: "题匾"; width: 300; primary: true; onTapped: root.screen.confirm(nameField.text) }
    ]

    // The board over the sect's gate.
    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 16
        implicitWidth: 720
        implicitHeight: 210
        radius: 8
        color: Theme.wood
        border { color: Theme.gold; width: 8 }

        InkField {
            id: nameField

            objectName: "sect.name"
            anchors { fill: parent; margins: 36 }
            color: Theme.paperLight
            text: root.screen.currentName
            placeholder: "门派名号"
        }
    }

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        markup: "二至五字。新匾一挂，江湖上便都这样称呼了。"
        color: Theme.inkSoft
    }
}
