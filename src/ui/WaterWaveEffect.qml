import QtQuick
import liunian

// A ripple that spreads over `source` from where it is touched. Lay it right over its source; it takes no touch away.
// Where there are no shaders, the ripple is drawn as rings.
Item {
    id: root

    required property Item source
    // In heights of the picture a second.
    property real waveSpeed: 0.3

    readonly property real lifetime: 1.4
    readonly property bool hasShaders: GraphicsInfo.api !== GraphicsInfo.Software
    property point centre
    property real elapsed: lifetime
    readonly property real fade: 1 - elapsed / lifetime

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            root.centre = Qt.point(mouse.x, mouse.y)
            spreading.restart()
            mouse.accepted = false
        }
    }

    NumberAnimation {
        id: spreading

        target: root
        property: "elapsed"
        from: 0
        to: root.lifetime
        duration: root.lifetime * 1000
    }

    Loader {
        anchors.fill: parent
        active: spreading.running && root.hasShaders

        sourceComponent: ShaderEffect {
            readonly property Item source: capture
            readonly property real distanceFactor: 60
            readonly property real timeFactor: -30
            readonly property real totalFactor: 1
            readonly property real waveWidth: 0.3
            readonly property real curWaveDis: root.elapsed * root.waveSpeed
            readonly property real elapsed: root.elapsed
            readonly property real fade: root.fade
            readonly property point startPos: Qt.point(root.centre.x / width, root.centre.y / height)
            readonly property size aspect: Qt.size(width / height, 1)

            fragmentShader: App.shader("ripple")

            // A child item, so that a window closed in mid-ripple takes it down with the scene.
            ShaderEffectSource {
                id: capture

                visible: false
                sourceItem: root.source
            }
        }
    }

    Repeater {
        model: spreading.running && !root.hasShaders ? 3 : 0

        Rectangle {
            required property int index

            x: root.centre.x - width / 2
            y: root.centre.y - height / 2
            width: 360
            height: 360
            radius: 180
            scale: Math.max(0, 1 - root.fade * root.fade - index * 0.22)
            opacity: root.fade
            color: "transparent"
            border { color: Theme.paperLight; width: 6 }
        }
    }
}
