import QtQuick
import ui

// A fighter on the field: it walks, lunges, flinches, dodges and falls.
Item {
    id: root

    required property var piece
    required property Item statusLayer
    property bool showsName: true
    // Its ghost stands in for it; if the ghost stands elsewhere, its name and health are faint here too.
    property bool isLifted: false
    property bool isAway: false
    property point place: piece.place
    property point nudge: piece.nudge
    property point spread: piece.spread
    property real lunge: 0
    property point sway: Qt.point(0, 0)

    // Where the fighter stands for the rules, where a blow finds it, unless others crowd it: then it is drawn a little
    // aside, and a mark shows the spot itself.
    x: place.x + spread.x
    y: place.y + spread.y
    z: piece.isActing ? 1 : 0
    opacity: piece.hp > 0 ? 1 : 0
    visible: opacity > 0

    Behavior on place { PropertyAnimation { duration: root.piece.walkTime; easing.type: Easing.OutQuad } }
    Behavior on nudge { PropertyAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    Behavior on spread { PropertyAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }

    Connections {
        target: root.piece

        function onLunged() { lunging.restart() }
        function onHurt() { flinching.restart() }
        function onDodged() { dodging.restart() }
    }

    SequentialAnimation {
        id: lunging

        NumberAnimation { target: root; property: "lunge"; to: 34; duration: 90; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "lunge"; to: 0; duration: 320; easing.type: Easing.InOutQuad }
    }
    ParallelAnimation {
        id: flinching

        NumberAnimation { target: face; property: "flash"; from: 0.7; to: 0; duration: 450 }
        PropertyAnimation {
            target: root
            property: "sway"
            from: Qt.point(22, -8)
            to: Qt.point(0, 0)
            duration: 600
            easing.type: Easing.OutElastic
        }
    }
    SequentialAnimation {
        id: dodging

        PropertyAnimation {
            target: root
            property: "sway"
            to: Qt.point(-44, 30)
            duration: 200
            easing.type: Easing.OutCubic
        }
        PropertyAnimation {
            target: root
            property: "sway"
            to: Qt.point(0, 0)
            duration: 600
            easing.type: Easing.InOutQuad
        }
    }

    Item { objectName: root.piece.tag; anchors.centerIn: parent; width: 120; height: 120 }

    // The spot where the fighter stands, when the piece is drawn aside: a dot, joined to the piece by a thread.
    Item {
        readonly property real length: Math.sqrt(root.spread.x * root.spread.x + root.spread.y * root.spread.y)

        x: -root.spread.x
        y: -root.spread.y
        visible: length > 12
        z: -1

        Rectangle {
            x: 0
            y: -2
            width: parent.length
            height: 4
            transformOrigin: Item.Left
            rotation: Math.atan2(root.spread.y, root.spread.x) * 180 / Math.PI
            color: Qt.alpha(face.colour, 0.55)
        }
        Rectangle { x: -9; y: -9; width: 18; height: 18; radius: 9; color: face.colour; border { color: Theme.paperLight; width: 3 } }
    }

    // The halo of the one who acts is mostly ring, so that the pieces it reaches over still show through.
    Rectangle {
        anchors.centerIn: parent
        width: 144
        height: 144
        radius: 72
        scale: root.piece.isActing && !root.isLifted ? 1 : 0.7
        color: Qt.alpha(Theme.paperLight, root.piece.isActing ? 0.3 : 0.85)
        border { color: Qt.alpha(Theme.paperLight, 0.9); width: root.piece.isActing ? 10 : 0 }

        Behavior on scale { NumberAnimation { duration: 150 } }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 156
        height: 156
        radius: 78
        visible: root.piece.isTargeted
        color: Qt.alpha(Theme.paperLight, 0.8)
        border { color: Qt.lighter(Theme.gold, 1.3); width: 8 }
    }

    PieceFace {
        id: face

        x: root.sway.x + root.lunge * Math.cos(root.piece.heading * Math.PI / 180)
        y: root.sway.y + root.lunge * Math.sin(root.piece.heading * Math.PI / 180)
        opacity: root.isLifted ? 0.35 : 1
        piece: root.piece
        heading: root.piece.heading

        Behavior on heading { RotationAnimation { duration: 120; direction: RotationAnimation.Shortest } }
    }

    Item {
        parent: root.statusLayer
        x: root.x
        y: root.y
        z: root.z
        opacity: root.opacity * (root.isAway ? face.opacity : 1)
        visible: root.visible

        Rectangle {
            x: -48
            y: -65
            width: 96
            height: 18
            radius: 8
            color: Theme.paperLight

            Bar { anchors.fill: parent; value: root.piece.hp / root.piece.maxHp; color: face.colour }
        }
        // Above every piece, and moved aside from the names of the pieces that crowd this one.
        Rectangle {
            x: root.nudge.x - width / 2
            y: 36 + root.nudge.y
            width: name.width + 20
            height: 34
            radius: 8
            visible: root.showsName
            color: Qt.darker(face.colour, 1.5)

            Label { id: name; anchors.centerIn: parent; markup: root.piece.name; size: 27; color: Theme.paperLight }
        }
        Repeater {
            model: root.piece.states

            Picture {
                required property string modelData
                required property int index

                // Rows of four, beside the piece where the others leave room; further rows lie away from it.
                x: root.piece.statesAt.x + (index % 4 - Math.min(4, root.piece.states.length) / 2) * 42
                y: root.piece.statesAt.y - 22 + Math.floor(index / 4) * 40 * (root.piece.statesAt.y < 0 ? -1 : 1)
                width: 44
                height: 44
                asynchronous: true
                path: modelData
            }
        }
    }
}
