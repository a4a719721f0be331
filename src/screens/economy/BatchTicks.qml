import QtQuick
import ui

// The ticks of one type and group. Their number never changes, so the toggles outlive a tap.
Grid {
    id: grid

    required property var screen
    required property string type
    property int batch: 0
    readonly property var members: screen.ticks.filter(tick => tick.type === type && tick.batch === batch)

    columns: 3

    Repeater {
        model: grid.members.length

        Toggle {
            required property int index

            width: 224
            text: grid.members[index].label
            checked: grid.members[index].isOn
            onTapped: grid.screen.onToggle(grid.members[index].index)
        }
    }
}
