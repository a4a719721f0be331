import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "批量选择"
    onDismissed: screen.dismiss()
    actions: InkButton { text: "确定"; primary: true; width: 440; onTapped: root.screen.confirm() }

    InkScroll {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight
        spacing: 4

        Section { text: "品阶" }
        BatchTicks { screen: root.screen; type: "Rare"; columns: 4 }
        Section { text: "种类" }
        Repeater {
            model: [1, 2, 3]

            Item {
                id: group

                required property int modelData

                Layout.fillWidth: true
                implicitHeight: kinds.height

                Rectangle { width: 208; height: parent.height; radius: 8; color: Qt.alpha(Theme.gold, 0.18) }
                BatchTicks { screen: root.screen; anchors.verticalCenter: parent.verticalCenter; type: "Batch"; batch: group.modelData }
                BatchTicks { id: kinds; screen: root.screen; x: 224; type: "Type"; batch: group.modelData }
            }
        }
        BatchTicks { screen: root.screen; type: "Type"; columns: 4 }
        Label { Layout.alignment: Qt.AlignHCenter; markup: "品阶与种类都相符的，才会被选中"; size: Theme.small; color: Theme.inkSoft }
    }
}
