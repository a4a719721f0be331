import QtQuick
import ui

// Every fighter's action gauge, as portraits racing along one stroke. Whoever reaches its end acts.
Item {
    id: root

    required property var pieces
    // How far along the stroke a full gauge lies.
    readonly property real reach: width - 170
    // A portrait's breadth on the stroke, with its ring: the one who acts is drawn larger, over the others.
    readonly property real span: 110 * 0.72 + 12
    // How far above or below the stroke a face of a crowd steps, so that the faces beside it leave it whole.
    readonly property real laneStep: 24
    // Where each portrait stands: at its gauge, unless others stand so near that it would be hidden behind them. Then
    // the crowd is spread along the stroke in the order of their gauges and, where even so one would stand over the
    // next, the faces of the crowd step above and below the stroke by turns, each face still showing whom it names.
    readonly property var spots: {
        const standing = []
        for (let index = 0; index < pieces.length; ++index) {
            if (pieces[index].hp > 0)
                standing.push({ index: index, x: pieces[index].gauge * reach - 15, lane: 0 })
        }
        standing.sort((a, b) => a.x - b.x || a.index - b.index)
        const first = -15
        const last = reach - 15
        const gap = root.gapOf(standing.length)
        for (let k = 1; k < standing.length; ++k)
            standing[k].x = Math.max(standing[k].x, standing[k - 1].x + gap)
        for (let k = standing.length - 1; k >= 0; --k)
            standing[k].x = Math.min(standing[k].x, k + 1 < standing.length ? standing[k + 1].x - gap : last)
        for (let k = 1; k < standing.length; ++k) {
            if (standing[k].x - standing[k - 1].x < span)
                standing[k].lane = standing[k - 1].lane > 0 ? -1 : 1
            else
                standing[k].lane = 0
            if (standing[k].lane !== 0 && standing[k - 1].lane === 0)
                standing[k - 1].lane = -standing[k].lane
        }
        const spots = Array.from(pieces, () => ({ x: first, lane: 0 }))
        for (const spot of standing)
            spots[spot.index] = { x: Math.max(first, spot.x), lane: pieces[spot.index].isActing ? 0 : spot.lane }
        return spots
    }

    // A strip too crowded for every face to stand apart draws them all a little smaller.
    readonly property bool isCrowded: gapOf(Array.from(pieces).filter(piece => piece.hp > 0).length) < span

    function gapOf(standing) {
        return Math.min(64, standing > 1 ? reach / (standing - 1) : 64)
    }
    function faceScale(piece, spot) {
        return piece.isActing ? 1 : isCrowded ? 0.66 : 0.72
    }

    height: 100

    Sides { id: sides }

    Picture {
        anchors.centerIn: parent
        width: parent.width + 40
        height: 56
        stretches: true
        rotation: 180
        path: "Ui/stroke"
    }
    Seal { anchors { right: parent.right; rightMargin: -26; verticalCenter: parent.verticalCenter } text: "出手" }

    Repeater {
        model: root.pieces

        Avatar {
            required property var modelData
            required property int index
            readonly property var spot: root.spots[index] ?? { x: -15, lane: 0 }

            objectName: "battle.gauge." + index
            x: spot.x
            y: (root.height - height) / 2 + spot.lane * root.laneStep
            z: (modelData.isActing ? 2 : 0) + modelData.gauge - index / 1e4
            width: 110
            height: 110
            scale: root.faceScale(modelData, spot)
            visible: modelData.hp > 0
            path: modelData.portrait
            ring: sides.colours[modelData.side]

            Rectangle { anchors { fill: parent; margins: -6 } z: -1; radius: width / 2; color: parent.ring }

            // The faces follow the gauges without a glide: the clock ticks about as often as frames are drawn, and a glide
            // begun again on every tick would never leave where it started. The one who comes to act swells while the
            // clock waits for it.
            Behavior on scale { NumberAnimation { duration: 120 } }
        }
    }
}
