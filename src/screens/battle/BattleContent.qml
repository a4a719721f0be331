import QtQuick
import ui

// The board, around this item's position: ranges and areas on the ground, the pieces on them, their health above all.
Item {
    id: root

    required property var board
    property bool showsNames: true
    readonly property var hero: board.pieces[0]

    Sides { id: sides }

    // What lies on the ground is drawn in the field's own measure and stretched as the frame stretches the field, so
    // that an area covers on the screen the pieces it covers on the field.
    Item {
        id: ground

        x: root.board.frameOrigin.x
        y: root.board.frameOrigin.y
        transform: Scale { xScale: root.board.frameScale.x; yScale: root.board.frameScale.y }

        Rectangle {
            x: (root.hero.place.x - ground.x) / root.board.frameScale.x - radius
            y: (root.hero.place.y - ground.y) / root.board.frameScale.y - radius
            width: 2 * radius
            height: 2 * radius
            radius: root.board.moveRange
            visible: root.board.isPlacing
            scale: visible ? 1 : 0.5
            color: Qt.alpha(sides.colours[0], 0.26)
            border { color: Qt.alpha(sides.colours[0], 0.8); width: 4 }

            Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

            Rectangle {
                anchors { fill: parent; margins: 12 }
                radius: width / 2
                color: Qt.alpha(Theme.paperLight, 0.35)
                border { color: Qt.alpha(sides.colours[0], 0.35); width: 2 }
            }
        }

        AttackArea {
            x: (root.board.ghostPlace.x - ground.x) / root.board.frameScale.x
            y: (root.board.ghostPlace.y - ground.y) / root.board.frameScale.y
            rotation: root.board.aimHeading
            visible: root.board.isAiming
            loops: root.board.aimedArea
            color: root.board.isCancelling ? Theme.inkSoft : root.board.hasTarget ? Theme.cinnabar : sides.colours[0]
        }

        AttackArea {
            id: blow

            color: Theme.cinnabar
            opacity: 0

            Behavior on opacity { NumberAnimation { duration: 300 } }

            Connections {
                target: root.board

                function onBlowChanged() {
                    const struck = root.board.blow
                    blow.opacity = struck.loops ? 0.7 : 0
                    if (!struck.loops)
                        return
                    blow.loops = struck.loops
                    blow.x = struck.place.x
                    blow.y = struck.place.y
                    blow.rotation = struck.heading
                }
            }
        }
    }

    Item {
        Repeater {
            model: root.board.pieces

            QiZi {
                required property var modelData

                piece: modelData
                statusLayer: statuses
                showsName: root.showsNames
                isLifted: piece === root.hero && root.board.hasGhost
                isAway: isLifted && Math.hypot(root.board.ghostPlace.x - place.x, root.board.ghostPlace.y - place.y) > 4
            }
        }
    }

    PieceFace {
        x: root.board.ghostPlace.x
        y: root.board.ghostPlace.y
        visible: root.board.hasGhost
        opacity: 0.85
        piece: root.hero
        heading: root.board.ghostHeading
    }

    Item { id: statuses }
}
