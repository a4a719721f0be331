import QtQuick
import QtQuick.Layouts
import ui
import "../../screens/shell"

StartFrame {
    id: root

    title: "头像组合"
    veil: 0

    RowLayout {
        Layout.fillHeight: true
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 380

            Panel {
                implicitWidth: 380
                implicitHeight: 380

                Picture { anchors { fill: parent; margins: 10 } path: root.screen.portrait }
            }
            Label { Layout.fillWidth: true; markup: root.screen.name }
            ToolLog { lines: root.screen.log }
        }
        InkScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Repeater {
                model: root.screen.layers.length

                ColumnLayout {
                    id: line

                    required property int index
                    readonly property var entry: root.screen.layers[index]

                    Layout.fillWidth: true
                    spacing: 0

                    Label { markup: line.entry.name; color: Theme.gold }
                    Stepper {
                        Layout.fillWidth: true
                        objectName: "layer" + line.index
                        text: line.entry.label.split("/").pop()
                        onStepped: by => root.screen.step(line.index, by)
                    }
                }
            }
        }
    }
    ButtonGrid {
        columns: 3
        labels: ["重新组合", "发色一", "发色二", "发色三", "发色四", "发色五", "保存"]
        onChosen: index => index === 0 ? root.screen.randomChar()
                                       : index === 6 ? root.screen.save() : root.screen.changeColor(index - 1)
    }
}
