import QtQuick
import QtQuick.Layouts
import ui
import "../../screens/shell"

StartFrame {
    id: root

    title: "兵器比试"
    veil: 0
    actions: InkButton { primary: true; text: "开打"; onTapped: root.screen.fight() }

    Repeater {
        model: root.screen.fighters.length

        Panel {
            id: card

            required property int index
            readonly property var fighter: root.screen.fighters[index]

            Layout.fillWidth: true
            implicitHeight: 180

            RowLayout {
                anchors { fill: parent; margins: 20 }
                spacing: Theme.gap

                Avatar { path: card.fighter.portrait }
                Label {
                    Layout.fillWidth: true
                    markup: `<b>${card.fighter.weapon}</b>  ${card.fighter.art}\n功力 ${card.fighter.power}`
                }
                InkButton {
                    objectName: "trial.left" + card.index
                    implicitWidth: 150
                    text: "左"
                    selected: card.fighter.isLeft
                    onTapped: root.screen.pickLeft(card.index)
                }
                InkButton {
                    objectName: "trial.right" + card.index
                    implicitWidth: 150
                    text: "右"
                    selected: card.fighter.isRight
                    onTapped: root.screen.pickRight(card.index)
                }
            }
        }
    }
    ToolLog { lines: root.screen.log }
}
