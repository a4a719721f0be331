import QtQuick
import ui

// An art as its book, with its name beneath, and either a tick or its owner's level.
Item {
    id: root

    required property var art
    property bool showsName: true

    implicitWidth: 190
    implicitHeight: cover.height + (showsName ? 44 : 0)

    Picture { id: cover; x: root.showsName ? 16 : 0; width: root.width - 2 * x; height: width; path: root.art.cover }
    Seal { x: parent.width - width - 16; width: height; radius: width / 2; visible: root.art.learned; text: "✓"; color: Theme.jadeDeep }
    Seal {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: cover.bottom }
        visible: root.showsName && text !== ""
        text: root.art.level
        size: 26
        color: Theme.ink
    }
    Label {
        anchors.top: cover.bottom
        width: parent.width
        visible: root.showsName
        horizontalAlignment: Text.AlignHCenter
        fits: true
        markup: root.art.name
        size: 34
        color: root.art.color
    }
}
