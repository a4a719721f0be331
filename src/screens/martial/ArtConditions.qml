import QtQuick
import QtQuick.Layouts
import ui

// Seclusion before there is an art: what it is for, and what it takes.
ColumnLayout {
    id: root

    required property var screen

    spacing: Theme.gap

    Section { text: "自成一家" }
    Label {
        Layout.fillWidth: true
        markup: "前人的招式练到尽头，便该有自己的路。闭关悟出一门武功，再以武学经验反复改良，可臻绝世。"
        lineHeight: 1.15
    }
    Column {
        spacing: Theme.gap

        Repeater {
            model: root.screen.conditions

            Row {
                id: condition

                required property var modelData

                spacing: Theme.gap

                Seal { text: condition.modelData.isMet ? "已备" : "未备"; color: condition.modelData.isMet ? Theme.jade : Theme.crimson }
                Label { anchors.verticalCenter: parent.verticalCenter; markup: condition.modelData.text }
            }
        }
    }
}
