import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "江湖深浅"
    onDismissed: screen.dismiss()
    actions: InkButton {
        width: 440
        text: "开始此生"
        primary: true
        enabled: root.screen.canStart
        onTapped: root.screen.startGame()
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 14

        Repeater {
            model: root.screen.levels.length

            Tap {
                id: card

                required property int index
                readonly property var level: root.screen.levels[index]

                width: 214
                height: 320
                onTapped: root.screen.SelectDiffuclt(index)

                Panel { anchors.fill: parent; selected: card.level.isChosen }
                Picture {
                    x: 17
                    y: 24
                    width: 180
                    height: 180
                    path: "Scenery/season/" + (card.index + 1)
                    opacity: card.level.isLocked ? 0.35 : 1
                }
                Picture { x: 62; y: 69; width: 90; height: 90; path: card.level.isLocked ? "Icon/nav/lock" : "" }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 222
                    markup: card.level.name
                    size: 52
                    color: card.level.isChosen ? Theme.cinnabar : Theme.ink
                }
            }
        }
    }
    Label {
        Layout.fillWidth: true
        Layout.preferredHeight: 210
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        markup: root.screen.desc
        size: 40
        lineHeight: 1.2
    }
}
