import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "铭纹"
    onDismissed: screen.dismiss()
    actions: InkButton {
        objectName: "inscription.select"
        width: 440
        enabled: root.screen.canSelect
        text: "选定"
        primary: true
        onTapped: root.screen.selectMingWen()
    }

    InkScroll {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight

        Grid {
            columns: 4
            spacing: 14

            Repeater {
                model: root.screen.names

                InkButton {
                    required property string modelData
                    required property int index

                    width: 212
                    text: modelData
                    selected: index === root.screen.chosen
                    onTapped: root.screen.onToggle(index)
                }
            }
        }
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: 420

        Label { x: 40; y: 30; width: parent.width - 80; markup: root.screen.desc }
        MaterialRow {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 40
            enabled: false
            materials: root.screen.materials
        }
    }
}
