import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var ticks: screen.ticks

    // The ticks of one type and group. Their number never changes, so the toggles outlive a tap.
    component Ticks: Grid {
        id: grid

        required property string type
        property int batch: 0
        readonly property var members: root.ticks.filter(tick => tick.type === type && tick.batch === batch)

        columns: 3

        Repeater {
            model: grid.members.length

            Toggle {
                required property int index

                width: 224
                text: grid.members[index].label
                checked: grid.members[index].isOn
                onTapped: root.screen.onToggle(grid.members[index].index)
            }
        }
    }

    title: "批量选择"
    onDismissed: screen.dismiss()
    actions: InkButton { text: "确定"; primary: true; width: 440; onTapped: root.screen.confirm() }

    InkScroll {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight
        spacing: 4

        Section { text: "品阶" }
        Ticks { type: "Rare"; columns: 4 }
        Section { text: "种类" }
        Repeater {
            model: [1, 2, 3]

            Item {
                id: group

                required property int modelData

                Layout.fillWidth: true
                implicitHeight: kinds.height

                Rectangle { width: 208; height: parent.height; radius: 8; color: Qt.alpha(Theme.gold, 0.18) }
                Ticks { anchors.verticalCenter: parent.verticalCenter; type: "Batch"; batch: group.modelData }
                Ticks { id: kinds; x: 224; type: "Type"; batch: group.modelData }
            }
        }
        Ticks { type: "Type"; columns: 4 }
        Label { Layout.alignment: Qt.AlignHCenter; markup: "品阶与种类都相符的，才会被选中"; size: Theme.small; color: Theme.inkSoft }
    }
}
