import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen
    readonly property var options: screen.rows

    title: screen.title
    backdrop: screen.backdrop

    // The list stands at the foot, within reach of the thumb, and leaves the sky to the scenery.
    Item { Layout.fillHeight: true }

    Grid {
        id: grid

        objectName: "activity.list"
        Layout.fillWidth: true
        columns: root.options.length > 4 ? 2 : 1
        spacing: Theme.gap

        Repeater {
            model: root.options.length

            HuoDongOption {
                required property int index

                width: (root.width - 2 * Theme.margin - (grid.columns - 1) * grid.spacing) / grid.columns
                height: 200
                option: root.options[index]
                onTapped: root.screen.ClickAction(index)
            }
        }
    }
}
