import QtQuick
import liunian
import ui

// Scales the logical canvas to the window. The canvas is 1080 wide, and grows in height on a tall screen.
Rectangle {
    id: root

    readonly property real factor: Math.min(width / 1080, height / 1920)

    color: Theme.night
    onFactorChanged: resized.restart()

    Shortcut { sequences: ["Escape", "Back"]; onActivated: App.stage.pressBack() }

    // Pictures are stretched while the window is dragged, and drawn sharp again when it rests.
    Timer { id: resized; interval: 120; onTriggered: App.setCanvasScale(root.factor) }

    Rectangle {
        objectName: "canvas"
        anchors.centerIn: parent
        width: 1080
        height: Math.min(2400, Math.round(root.height / root.factor))
        scale: root.factor
        color: Theme.paper
        clip: true

        StackHost { stack: App.stage.scenes }
        StackHost { stack: App.stage.windows }
        StackHost { stack: App.stage.overlays; showsAll: true }
    }
}
