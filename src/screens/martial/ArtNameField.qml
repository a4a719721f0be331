import QtQuick
import QtQuick.Layouts
import ui

// The name of the self-made art, typed or drawn.
RowLayout {
    id: root

    required property var screen

    spacing: Theme.gap

    InkField {
        objectName: "seclusion.name"
        Layout.fillWidth: true
        text: root.screen.name
        placeholder: "二至六字的名号"
        onEdited: root.screen.typeName(text)
    }
    InkButton { text: "随机"; onTapped: root.screen.randomWuGongName() }
}
