import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var pairings: screen.pairings

    title: "武林大会 · " + screen.rounds[screen.round - 1]
    dismissable: false
    actions: InkButton { objectName: "bracket.next"; text: root.screen.buttonText; primary: true; width: 440; onTapped: root.screen.OnClick() }

    // The fewer who are left, the more room for the stage.
    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 440
        visible: root.screen.round > 1
        crops: true
        path: "Scenery/arena"
    }

    Row {
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: root.screen.rounds

            Row {
                id: stage

                required property string modelData
                required property int index
                readonly property color tone: index + 1 === root.screen.round ? Theme.cinnabar
                                            : index < root.screen.round ? Theme.ink : Theme.inkFaint

                Rectangle { anchors.verticalCenter: parent.verticalCenter; visible: stage.index > 0; width: 90; height: 3; color: stage.tone }
                Seal { text: stage.modelData; size: 36; color: stage.tone }
            }
        }
    }

    Column {
        Layout.fillWidth: true
        spacing: 10

        Repeater {
            model: root.pairings

            WuLinDaHuiOption {
                required property var modelData

                width: parent.width
                height: root.screen.round === 1 ? 150 : root.screen.round === 2 ? 170 : 210
                pairing: modelData
            }
        }
    }
}
