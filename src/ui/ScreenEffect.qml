import QtQuick
import liunian

// Draws `source` anew through a shader of content/shaders, `times` over. Lay it right over an opaque source. Where
// there are no shaders it draws nothing, and the source shows as it is.
Item {
    id: root

    required property Item source
    required property string shader
    property int times: 1
    property bool active: true

    // Each pass reads the one before.
    Repeater {
        id: passes

        model: root.active && root.GraphicsInfo.api !== GraphicsInfo.Software ? root.times : 0

        ShaderEffect {
            id: pass

            required property int index
            readonly property size unit: Qt.size(1 / width, 1 / height)
            readonly property Item source: capture

            width: root.width
            height: root.height
            fragmentShader: App.shader(root.shader)

            // A child item rather than a bare property value, so that it goes with the scene and not after the
            // window: otherwise a window closed in mid-conversation crashes on its way out.
            ShaderEffectSource {
                id: capture

                visible: false
                sourceItem: pass.index === 0 ? root.source : passes.itemAt(pass.index - 1)
                hideSource: pass.index > 0
            }
        }
    }
}
