import QtQuick

// The ways in which an effect's pictures move. Each gives the EffectSprite properties of picture `i` of `count`.
// A blow has a `heading`, a `reach` and a `spread`. Scatter is by fixed sequences, so an effect always looks the same.
QtObject {
    // Evenly scattered between -1 and 1.
    function scatter(i: int, step: real): real {
        return 2 * ((0.5 + i * step) % 1) - 1
    }

    // The direction of one of several things thrown side by side.
    function fan(i, count, blow, widest) {
        const width = Math.min(blow.spread || 12, widest)
        return blow.heading + (count > 1 ? (i / count + 0.5 / count - 0.5) * width : 0)
    }

    readonly property var overWholeField: ["rain", "blaze"]
    readonly property var motions: ({
        // On the one who is hit.
        pop: i => ({ turn: [i * 47, i * 47 + 12], zoom: [0.3, 1 + i * 0.3], delay: i * 90, duration: 480 }),
        ripple: i => ({ turn: [i * 110, i * 110 + 70], zoom: [0.3, 1.25], delay: i * 120, duration: 560 }),
        coil: i => ({ turn: [i * 60, i * 60 + 280], zoom: [1.4, 0.55], delay: i * 130, duration: 650 }),
        cut: i => ({ turn: [35 + i * 104, 35 + i * 104], arm: [-70, 16], zoom: [0.6, 1.25], delay: i * 90 }),
        billow: i => ({
            x: scatter(i, 0.62) * 60, y: scatter(i, 0.27) * 45, turn: [-15, 15], zoom: [0.3, 0.85], delay: i * 50,
            duration: 800
        }),
        rise: i => ({
            x: scatter(i, 0.62) * 58, turn: [-90, -90], arm: [-20, 70], zoom: [0.4, 0.7], delay: i * 70, duration: 700
        }),
        scatter: (i, count) => ({
            turn: [i * 360 / count, i * 360 / count + 40], arm: [10, 130 + scatter(i, 0.62) * 35], zoom: [0.15, 0.32],
            duration: 750
        }),

        // From the one who strikes.
        swing: (i, count, blow) => {
            const arc = blow.spread > 200 ? 190 : Math.max(35, blow.spread / 2 - 15)
            const zoom = Math.min(460, blow.reach + 60) / 240 * (1 - i * 0.14)
            return { size: 512, turn: [blow.heading - arc - 25, blow.heading + arc - 20], zoom: [zoom * 0.8, zoom],
                     delay: i * 110, duration: 480 }
        },
        thrust: (i, count, blow) => ({
            size: 384, turn: Array(2).fill(fan(i, count, blow, 360)), arm: [70, Math.max(130, blow.reach - 110)],
            zoom: [0.4, Math.min(1.2, blow.reach / 300)], delay: i * 60
        }),
        push: (i, count, blow) => ({
            turn: Array(2).fill(fan(i, count, blow, blow.spread > 200 ? 360 : 30)),
            arm: [40, Math.max(90, blow.reach - 30)], zoom: [0.35, 0.9], delay: i * 90
        }),
        volley: (i, count, blow) => ({
            size: 150, turn: Array(2).fill(fan(i, count, blow, 360)), arm: [50, blow.reach + 40],
            delay: (i * 2 % count) * 25, duration: 160 + blow.reach * 0.6, curve: Easing.Linear
        }),

        // Big moves, which land after 700 ms.
        cross: (i, count, blow) => ({
            size: 900, turn: Array(2).fill(blow.heading + scatter(i, 0.62) * 22), arm: [-520, 620], zoom: [0.6, 1.25],
            delay: i * 120, duration: 1150, curve: Easing.InOutSine
        }),
        wheel: i => ({
            size: 800, turn: [i * 40, i * 40 + 400], zoom: [0.15, 1.3 - i * 0.3], delay: i * 100, duration: 1100
        }),
        orbit: (i, count) => ({
            size: Math.round(300 + 2000 / count), turn: [i * 360 / count, i * 360 / count + 260], arm: [0, 30 * count],
            zoom: [0.4, 1.2], duration: 1200, curve: Easing.InOutSine
        }),
        radiate: (i, count, blow) => ({
            size: Math.max(240, Math.round(3600 / count)), turn: Array(2).fill(blow.heading + i * 360 / count),
            arm: [70, 640 - i % 2 * 140], zoom: [0.4, 1.2], delay: i % 3 * 130, duration: 950, curve: Easing.InOutSine
        }),
        rain: (i, count) => ({
            size: Math.round(110 + 3200 / count), x: scatter(i, 0.755) * 460, y: scatter(i, 0.57) * 460,
            turn: [108, 108], arm: [-760, 0], delay: i * 620 / count, duration: 620
        }),
        blaze: (i, count) => ({
            size: 384, x: scatter(i, 0.755) * 420, y: scatter(i, 0.57) * 380, turn: [-90, -90], arm: [-40, 120],
            zoom: [0.3, 1.2], delay: i * 520 / count, duration: 750
        }),
        slam: (i, count, blow) => ({
            size: 800, turn: Array(2).fill(blow.heading + scatter(i, 0.62) * 45),
            arm: [0, Math.min(260, blow.reach * 0.7)], zoom: [1.9, 0.75], delay: i * 130, duration: 1100,
            curve: Easing.InOutQuart
        }),
        carve: (i, count, blow) => ({
            size: 900, x: Math.cos(blow.heading * Math.PI / 180) * 150,
            y: Math.sin(blow.heading * Math.PI / 180) * 150, turn: Array(2).fill(32 + i * 107), arm: [-520, 40],
            zoom: [0.7, 1.5], delay: 500 - (count - i) * 65, duration: 800
        })
    })
}
