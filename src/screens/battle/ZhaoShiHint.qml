import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var move: screen.facts

    title: "招式"
    onDismissed: screen.hideHint()

    RowLayout {
        spacing: 32

        Picture { implicitWidth: 170; implicitHeight: 170; path: root.move.icon }
        ColumnLayout {
            Label { Layout.fillWidth: true; markup: root.move.name; size: Theme.heading; fits: true }
            Row {
                spacing: 48

                Label { visible: root.move.cost > 0; markup: "真气　" + root.move.cost }
                Label { visible: root.move.power !== ""; markup: "威力　" + root.move.power }
            }
            Label { Layout.fillWidth: true; visible: markup !== ""; markup: root.move.effects }
        }
    }
}
