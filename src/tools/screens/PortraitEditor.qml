import QtQuick
import QtQuick.Layouts
import ui
import "../../screens/shell"

StartFrame {
    id: root

    readonly property var preview: screen.preview
    readonly property var selectors: screen.selectors

    title: "头像编辑"
    veil: 0
    actions: Label { markup: root.preview.hint; color: Theme.cinnabar; size: Theme.large }

    RowLayout {
        Layout.fillHeight: true
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 380

            Panel {
                implicitWidth: 380
                implicitHeight: 380

                Picture { anchors { fill: parent; margins: 10 } path: root.preview.portrait }
            }
            Label { Layout.fillWidth: true; markup: `行键 ${root.preview.originName}\n姓名 ${root.preview.newName}` }
            ToolLog { lines: root.screen.log }
        }
        InkScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Repeater {
                model: root.selectors.length

                RowLayout {
                    id: line

                    required property int index
                    readonly property var selector: root.selectors[index]

                    visible: selector.hasChoices

                    Label { markup: line.selector.name }
                    Stepper {
                        objectName: "selector" + line.index
                        text: line.selector.choice
                        onStepped: by => root.screen.step(line.index, by)
                    }
                }
            }
        }
    }
    ButtonGrid { columns: 3; labels: root.screen.jobs; onChosen: index => root.screen.run(index) }
}
