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
    // A press that moves away is then a drag, reported in this item's coordinates, and no tap.
    property bool drags: false
    property bool isDragging: false
    property point pressPoint
    readonly property bool down: area.pressed && area.containsMouse
    readonly property alias hovered: area.containsMouse

    signal tapped
    signal held
    signal released
    signal dragBegan(point at)
    signal dragMoved(point at)
    signal dragEnded

    KeepClear.mark: KeepClear.Tap
    opacity: enabled || !dimsWhenDisabled ? 1 : 0.4
    scale: down ? 0.97 : 1

    Behavior on scale { NumberAnimation { duration: 70 } }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        // Read when the file is compiled: a name of Qt's looked up as the bindings run costs the first screen a
        // millisecond.
        readonly property int pointing: Qt.PointingHandCursor
        readonly property int arrow: Qt.ArrowCursor

        cursorShape: enabled ? pointing : arrow
        pressAndHoldInterval: 1000
        onPressed: mouse => {
            root.pressPoint = Qt.point(mouse.x, mouse.y)
            root.isDragging = false
        }
        onPositionChanged: mouse => {
            if (root.isDragging) {
                root.dragMoved(Qt.point(mouse.x, mouse.y))
            } else if (root.drags && pressed
                       && Math.hypot(mouse.x - root.pressPoint.x, mouse.y - root.pressPoint.y) > 14) {
                root.isDragging = true
                root.dragBegan(Qt.point(mouse.x, mouse.y))
            }
        }
        onClicked: {
            if (root.isDragging)
                return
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
        onReleased: {
            if (root.isDragging)
                root.dragEnded()
            root.released()
        }
        onCanceled: {
            if (root.isDragging)
                root.dragEnded()
            root.isDragging = false
            root.released()
        }
    }
}
