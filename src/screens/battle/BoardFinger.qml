import QtQuick

// Tells a tap, a drag and a long press on the board apart, and finds the piece under the finger.
MouseArea {
    id: root

    required property var board
    required property point origin
    property int piece: -1
    property point pressPoint
    property bool isDragging: false
    property bool wasHeld: false

    signal held(int piece)

    function onField(mouse): point {
        return Qt.point(mouse.x - origin.x, mouse.y - origin.y)
    }

    // The piece drawn under the finger: a crowded one is drawn aside from where it stands. Where pieces overlap, the
    // one that the player has a use for wins.
    function pieceAt(spot: point): int {
        let nearest = -1
        let least = 80
        for (let id = 0; id < board.pieces.length; ++id) {
            const other = board.pieces[id]
            let distance = Math.hypot(other.place.x + other.spread.x - spot.x, other.place.y + other.spread.y - spot.y)
            if (distance < 80 && (other.isTargeted || (id === 0 && board.isPlacing)))
                distance -= 80
            if (other.hp > 0 && distance < least) {
                nearest = id
                least = distance
            }
        }
        return nearest
    }

    pressAndHoldInterval: 1000
    onPressed: mouse => {
        pressPoint = onField(mouse)
        piece = pieceAt(pressPoint)
        isDragging = wasHeld = false
    }
    onPressAndHold: {
        wasHeld = !isDragging && piece >= 0
        if (wasHeld)
            held(piece)
    }
    onPositionChanged: mouse => {
        const spot = onField(mouse)
        if (isDragging) {
            board.drag(spot)
        } else if (!wasHeld && Math.hypot(spot.x - pressPoint.x, spot.y - pressPoint.y) > 14) {
            isDragging = true
            board.beginDrag(piece, spot)
        }
    }
    onReleased: mouse => {
        if (isDragging)
            board.endDrag()
        else if (!wasHeld)
            board.tap(piece, onField(mouse))
    }
}
