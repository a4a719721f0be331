import QtQuick
import ui

// One brush picture in flight. It sits at the end of an arm that turns around this item's position, and is gone when
// its time is up. `turn`, `arm` and `zoom` each run from their first figure to their second.
Item {
    id: root

    property alias path: picture.path
    property int size: 256
    property var turn: [0, 0]
    property var arm: [0, 0]
    property var zoom: [1, 1]
    property int delay: 0
    property int duration: 450
    property int curve: Easing.OutCubic
    property real progress: 0

    function now(range): real {
        return range[0] + (range[1] - range[0]) * progress
    }

    rotation: now(turn)
    opacity: 0

    Picture {
        id: picture

        x: root.now(root.arm) - width / 2
        y: -height / 2
        // A larger picture would take more than a frame to hand to the graphics card, and in flight none can tell.
        width: Math.min(root.size, 600)
        height: width
        scale: root.now(root.zoom) * root.size / width
        asynchronous: true
    }

    SequentialAnimation {
        running: true
        onFinished: root.destroy()

        PauseAnimation { duration: root.delay }
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "progress"
                to: 1
                duration: root.duration
                easing.type: root.curve
            }
            SequentialAnimation {
                NumberAnimation { target: root; property: "opacity"; to: 1; duration: root.duration * 0.1 }
                PauseAnimation { duration: root.duration * 0.5 }
                NumberAnimation { target: root; property: "opacity"; to: 0; duration: root.duration * 0.4 }
            }
        }
    }
}
