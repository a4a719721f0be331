import QtQuick
import QtQuick.Layouts
import ui

StartFrame {
    id: root

    title: "此生何人"
    actions: [
        InkButton { width: 300; text: "随机容貌"; onTapped: root.screen.randomFace() },
        InkButton { width: 340; text: "就是此人"; primary: true; onTapped: root.screen.continueGame() }
    ]

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Picture {
            anchors.centerIn: parent
            width: Math.min(parent.height, 860)
            height: width
            path: "Ui/enso"

            Avatar {
                anchors.centerIn: parent
                z: -1
                width: parent.width * 0.82
                height: width
                ring: Theme.gold
                path: root.screen.portrait
            }
        }
    }

    Tabs {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 620
        labels: ["女侠", "少侠"]
        size: Theme.large
        current: root.screen.isHeroine ? 0 : 1
        onChosen: index => root.screen.changeSex(index === 0)
    }

    RowLayout {
        spacing: Theme.gap

        Label { Layout.leftMargin: 20; markup: "姓名"; size: Theme.large }
        InkField {
            objectName: "creation.name"
            Layout.fillWidth: true
            placeholder: "二至六个字"
            // Typing stops where the name would be refused; a short one is still refused when the life begins.
            maximumLength: 6
            text: root.screen.name
            onEdited: root.screen.setName(text)
        }
        InkButton { text: "换一个"; repeats: true; onTapped: root.screen.randomName() }
    }
    // The rule stands in view while a name is filled in, and turns red while the name is too short for it.
    Label {
        objectName: "creation.nameRule"
        // Under the field, past the word 姓名.
        Layout.leftMargin: 20 + Theme.large * 2 + Theme.gap + 16
        Layout.topMargin: -Theme.gap / 2
        markup: "姓名须二至六个字"
        size: Theme.small
        color: root.screen.name.trim().length < 2 ? Theme.crimson : Theme.inkSoft
    }

    Grid {
        Layout.topMargin: 10
        columns: 2
        spacing: Theme.gap

        Repeater {
            model: root.screen.parts.length

            Panel {
                id: selector

                required property int index
                readonly property var part: root.screen.parts[index]

                width: 494
                height: 130
                visible: part.count > 0

                StepArrow { onTapped: root.screen.previousPart(selector.index) }
                Row {
                    anchors.centerIn: parent
                    spacing: 18

                    Label { id: label; markup: selector.part.label; size: 44 }
                    Label {
                        anchors.baseline: label.baseline
                        markup: selector.part.number + "/" + selector.part.count
                        color: Theme.inkSoft
                    }
                }
                StepArrow {
                    objectName: "creation.next" + selector.index
                    anchors.right: parent.right
                    rotated: 180
                    onTapped: root.screen.nextPart(selector.index)
                }
            }
        }
    }
}
