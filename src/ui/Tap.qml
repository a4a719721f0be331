import QtQuick
import liunian

// Makes its children a button: it sinks when pressed, sounds, and tells a tap from a drag of the list it lies in.
Item {
    id: root

    property bool dimsWhenDisabled: true
    property bool sounds: true
    // A double tap counts once, except on a control that is meant to be tapped in quick succession.
    property bool repeats: false
    // A press held for a second is then `held`, and no tap.
    property bool holdable: false
    readonly property bool down: area.pressed && area.containsMouse
    readonly property alias hovered: area.containsMouse

    signal tapped
    signal held
    signal released

    opacity: enabled || !dimsWhenDisabled ? 1 : 0.4
    scale: down ? 0.97 : 1

    Behavior on scale { NumberAnimation { duration: 70 } }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        pressAndHoldInterval: 1000
        onClicked: {
            if (root.sounds)
                App.playButton()
            root.tapped()
        }
        onDoubleClicked: mouse => mouse.accepted = !root.repeats
        onPressAndHold: mouse => {
            mouse.accepted = root.holdable
            if (root.holdable)
                root.held()
        }
        onReleased: root.released()
        onCanceled: root.released()
    }
}
