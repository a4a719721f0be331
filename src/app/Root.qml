import QtQuick
import liunian

// Scales the logical canvas to the window. The canvas is 1080 wide, and grows in height on a tall screen.
// The root is read before anything else can be shown, so it does without the theme, which is read with the first screen;
// its two colours are the theme's night and paper.
Rectangle {
    id: root

    readonly property real factor: Math.min(width / 1080, height / 1920)

    color: "#161e21"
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
        color: "#efe6d2"
        clip: true

        StackHost { stack: App.stage.scenes }
        StackHost { stack: App.stage.windows }
        StackHost { stack: App.stage.overlays; showsAll: true }
    }
}
