import QtQuick
import ui

// A battle state that an art lays on. A tap asks for its description.
Tap {
    id: root

    required property var effect

    implicitWidth: line.width + 16
    implicitHeight: Theme.tap
    enabled: effect.hint !== ""
    dimsWhenDisabled: false

    Row {
        id: line

        anchors.verticalCenter: parent.verticalCenter

        Picture { visible: path !== ""; width: 60; height: 60; path: root.effect.icon }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            markup: root.effect.text
            color: root.effect.color
            font.underline: root.enabled
        }
    }
}
