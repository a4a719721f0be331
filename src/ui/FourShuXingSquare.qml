import QtQuick

// The four attributes as a diamond: `values` are those at its top, left, right and bottom, and 999 reaches the rim.
Canvas {
    id: root

    property var values: [999, 999, 999, 999]
    // A page that is shown again hands over equal values in a new list, which need not be painted again.
    property string painted

    function trace(context, shares) {
        const radius = width / 2 - 8
        context.beginPath()
        context.moveTo(width / 2, height / 2 - radius * shares[0])
        context.lineTo(width / 2 + radius * shares[2], height / 2)
        context.lineTo(width / 2, height / 2 + radius * shares[3])
        context.lineTo(width / 2 - radius * shares[1], height / 2)
        context.closePath()
    }

    function draw(context, shares, fill, stroke, lineWidth) {
        trace(context, shares)
        context.fillStyle = fill
        context.fill()
        context.strokeStyle = stroke
        context.lineWidth = lineWidth
        context.stroke()
    }

    implicitWidth: 280
    implicitHeight: width
    smooth: true
    onValuesChanged: {
        if (String(values) !== painted)
            requestPaint()
    }
    onPaint: {
        painted = String(values)
        const context = getContext("2d")
        context.reset()
        context.lineJoin = "round"
        for (const share of [1, 0.75, 0.5, 0.25]) {
            const isRim = share === 1
            draw(context, Array(4).fill(share), Qt.alpha(Theme.gold, 0.07), Qt.alpha(Theme.ink, isRim ? 0.7 : 0.2),
                 isRim ? 3 : 1.5)
        }
        for (const axis of [[1, 0, 0, 1], [0, 1, 1, 0]])
            draw(context, axis, "transparent", Qt.alpha(Theme.ink, 0.2), 1.5)
        draw(context, values.map(value => Math.max(0, Math.min(1, value / 999))), Qt.alpha(Theme.cinnabar, 0.45),
             Theme.cinnabar, 4)
    }
}
