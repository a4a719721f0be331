import QtQuick
import QtQuick.Shapes

// The ground that a move covers, around this item's position and facing along its rotation.
Item {
    id: root

    property var loops: []
    property color color

    Shape {
        // A full ring has over 700 corners to cut into triangles.
        asynchronous: true

        ShapePath {
            fillColor: Qt.alpha(root.color, 0.26)
            strokeColor: Qt.alpha(root.color, 0.8)
            strokeWidth: 4
            joinStyle: ShapePath.RoundJoin

            PathMultiline { paths: root.loops }
        }
    }
}
