import QtQuick
import ui

// Every fighter's action gauge, as portraits racing along one stroke. Whoever reaches its end acts.
Item {
    id: root

    required property var pieces
    // How far along the stroke a full gauge lies.
    readonly property real reach: width - 170
    // Where each portrait stands: at its gauge, unless others stand so near that it would be hidden behind them. Then
    // the crowd is spread along the stroke in the order of their gauges, each face still showing whom it names.
    readonly property var spots: {
        const standing = []
        for (let index = 0; index < pieces.length; ++index) {
            if (pieces[index].hp > 0)
                standing.push({ index: index, x: pieces[index].gauge * reach - 15 })
        }
        standing.sort((a, b) => a.x - b.x || a.index - b.index)
        const first = -15
        const last = reach - 15
        const gap = Math.min(64, standing.length > 1 ? (last - first) / (standing.length - 1) : 64)
        for (let k = 1; k < standing.length; ++k)
            standing[k].x = Math.max(standing[k].x, standing[k - 1].x + gap)
        for (let k = standing.length - 1; k >= 0; --k)
            standing[k].x = Math.min(standing[k].x, k + 1 < standing.length ? standing[k + 1].x - gap : last)
        const spots = Array.from(pieces, () => first)
        for (const spot of standing)
            spots[spot.index] = Math.max(first, spot.x)
        return spots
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
            x: root.spots[index] ?? -15
            anchors.verticalCenter: parent.verticalCenter
            z: (modelData.isActing ? 2 : 0) + modelData.gauge - index / 1e4
            width: 110
            height: 110
            scale: modelData.isActing ? 1 : 0.72
            visible: modelData.hp > 0
            path: modelData.portrait
            ring: sides.colours[modelData.side]

            Rectangle { anchors { fill: parent; margins: -6 } z: -1; radius: width / 2; color: parent.ring }

            // The clock ticks more slowly than frames are drawn.
            Behavior on x { NumberAnimation { duration: 80 } }
            Behavior on scale { NumberAnimation { duration: 120 } }
        }
    }
}
