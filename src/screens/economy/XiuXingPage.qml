import QtQuick
import QtQuick.Layouts
import liunian
import ui

PageFrame {
    id: root

    required property var screen
    // Read once, as a list from the screen is otherwise read anew at every look into it.
    readonly property var options: App.once(screen.rows)

    title: "修行"
    backdrop: "Scenery/place/三清山"

    // The verse hangs as a couplet, read from the right.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
            layoutDirection: Qt.RightToLeft
            spacing: 40

            Repeater {
                model: root.screen.verse.split(/[，。]/).filter(line => line !== "")

                Panel {
                    id: strip

                    required property string modelData

                    width: 116
                    height: line.height + 56
                    radius: 0

                    Label {
                        id: line

                        anchors.centerIn: parent
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        markup: strip.modelData.split("").join("\n")
                        size: 54
                    }
                    Rectangle { x: -10; y: -8; width: parent.width + 20; height: 14; radius: 7; color: Theme.wood }
                    Rectangle {
                        x: -10
                        y: parent.height - 6
                        width: parent.width + 20
                        height: 14
                        radius: 7
                        color: Theme.wood
                    }
                }
            }
        }
    }

    Panel {
        Layout.fillWidth: true
        implicitHeight: 150

        Label { x: 36; y: 22; markup: "武学经验 <b>" + root.screen.experience + "</b>"; size: 42 }
        Label { anchors { right: parent.right; rightMargin: 36 } y: 22; markup: root.screen.stepsLeft; size: 42 }
        Label { x: 36; y: 84; markup: "诗中所写之处，今年灵气最盛。"; size: 36; color: Theme.inkSoft }
    }

    Repeater {
        model: root.options.length

        HuoDongOption {
            required property int index

            Layout.fillWidth: true
            implicitHeight: 156
            option: root.options[index]
            onTapped: root.screen.ClickAction(index)
        }
    }
}
