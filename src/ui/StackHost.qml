import QtQuick
import liunian

// Shows a stack of screens: its newest, or all of them.
Item {
    id: root

    required property var stack
    property bool showsAll: false

    anchors.fill: parent

    Repeater {
        model: root.stack

        ScreenView {
            required property QtObject entry
            required property int index

            width: root.width
            height: root.height
            screen: entry
            visible: root.showsAll || index === root.stack.count - 1
        }
    }
}
