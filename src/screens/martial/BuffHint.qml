import QtQuick
import ui

// What a battle state does, on a dark slip over its parent. Any tap puts it away.
MouseArea {
    id: root

    // The state to describe, or null.
    property var effect: null

    anchors.fill: parent
    visible: effect !== null
    onClicked: effect = null

    Rectangle {
        anchors.centerIn: parent
        width: 820
        height: words.height + 80
        radius: 14
        color: Qt.alpha(Theme.night, 0.95)
        border { color: Theme.gold; width: 3 }

        Picture { x: 36; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120; path: root.effect?.icon ?? "" }
        Column {
            id: words

            x: 184
            y: 40
            spacing: 10

            Label { markup: root.effect?.text.trim() ?? ""; size: Theme.large; color: Qt.lighter(Theme.gold, 1.4) }
            Label { width: 600; markup: root.effect?.hint ?? ""; color: Theme.paperLight }
        }
    }
}
