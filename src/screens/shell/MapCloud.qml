import QtQuick
import ui

// A cloud that drifts across its parent and comes round again. Where every frame is painted by the processor, it
// hangs still.
Picture {
    id: root

    // Where it begins, from 0 (out of sight on the left) to 1 (on the right).
    property real start: 0
    // Canvas units a second.
    property real speed: 11
    property real drift
    readonly property real span: parent.width + width

    x: (start + drift) % 1 * span - width
    height: width * 0.4
    opacity: 0.75

    NumberAnimation on drift {
        from: 0
        to: 1
        duration: root.span / root.speed * 1000
        loops: Animation.Infinite
        running: root.visible && root.GraphicsInfo.api !== GraphicsInfo.Software
    }
}
