import QtQuick
import ui

// Words over the ground, on paper of their own so that they read over mist as over a vault, the dungeon's state alike.
Rectangle {
    property alias markup: words.markup
    property alias size: words.size

    width: words.implicitWidth + 64; height: words.implicitHeight + 20
    radius: height / 2
    color: Qt.alpha(Theme.paperLight, 0.9)
    border { color: Theme.gold; width: 2 }
    visible: words.markup !== ""

    Label { id: words; anchors.centerIn: parent; wrapMode: Text.NoWrap }
}
