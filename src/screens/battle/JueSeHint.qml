import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var fighter: screen.facts

    title: fighter.name
    onDismissed: screen.hideHint()

    RowLayout {
        spacing: 32

        Sides { id: sides }
        Avatar {
            implicitWidth: 180
            implicitHeight: 180
            path: root.fighter.portrait
            ring: sides.colours[root.fighter.side]
        }
        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Label { markup: "体力" }
            Bar {
                Layout.fillWidth: true
                value: root.fighter.hp / root.fighter.maxHp
                text: root.fighter.hp + " / " + root.fighter.maxHp
            }
            Label { markup: "真气" }
            QiPips { Layout.fillWidth: true; value: root.fighter.qi; maximum: root.fighter.maxQi }
        }
    }
    Divider { Layout.fillWidth: true; visible: root.fighter.states.length > 0 }
    Repeater {
        model: root.fighter.states

        RowLayout {
            id: state

            required property var modelData

            spacing: Theme.gap

            Picture { implicitWidth: 68; implicitHeight: 68; path: state.modelData.icon }
            Label { Layout.preferredWidth: 220; markup: state.modelData.name; fits: true }
            Label { Layout.fillWidth: true; markup: state.modelData.desc }
        }
    }
}
