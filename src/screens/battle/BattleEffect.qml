import QtQuick
import ui

// Plays the effects that a fight announces, around this item's position.
Item {
    id: root

    required property var source
    // How far the field is jolted.
    property real tremor: 0
    // How far down a move's name may stand.
    property real lowest: 560

    // Each as it is laid on paper, and as it shines in the dark.
    readonly property var pigments: ({
        ink: ["#39474d", "#b9c6cc"],
        red: ["#c8322a", "#ff5a48"],
        fire: ["#e86a1c", "#ff9a3c"],
        gold: ["#dc9c14", "#ffd45c"],
        green: ["#3a9a58", "#7be39a"],
        ice: ["#3fb0cc", "#c4f1ff"],
        blue: ["#2a6cc0", "#7db8ff"],
        violet: ["#7a48ad", "#c79aff"],
        rose: ["#e0588a", "#ffa3c2"]
    })

    function play(look, place, blow, isBig) {
        const path = look.picture + sides.tint(pigments[look.pigment][isBig ? 1 : 0]) + "|" + look.picture + "_light"
        const origin = motions.overWholeField.includes(look.motion) ? Qt.point(0, 0) : place
        for (let i = 0; i < look.count; ++i) {
            const flight = motions.motions[look.motion](i, look.count, blow)
            flight.x = origin.x + (flight.x ?? 0)
            flight.y = origin.y + (flight.y ?? 0)
            flight.path = path
            sprite.createObject(sprites, flight)
        }
    }

    Sides { id: sides }
    EffectMotions { id: motions }
    Component { id: sprite; EffectSprite {} }
    Component { id: number; FloatingNumber {} }

    Connections {
        target: root.source

        function onCharged(place, moveName, isGreat, portrait) {
            root.play({ picture: "Effects/whirl", pigment: isGreat ? "gold" : "ice", motion: "coil", count: 1 }, place,
                      null, false)
            name.callOut(place, moveName, isGreat, portrait)
        }
        function onSlashed(look, blow, isBig) {
            root.play(look, blow.place, blow, isBig)
            if (isBig)
                nightfall.restart()
        }
        function onBurst(look, place) {
            root.play(look, place, null, false)
        }
        function onCounted(place, markup) {
            number.createObject(numbers, { markup, x: place.x, y: place.y - 70 })
        }
    }

    Rectangle {
        id: night

        anchors.centerIn: parent
        width: 1200
        height: 3200
        color: Theme.night
        opacity: 0
        visible: opacity > 0
    }
    Item { id: sprites }
    MoveName { id: name; lowest: root.lowest }
    Item { id: numbers }

    SequentialAnimation {
        id: nightfall

        NumberAnimation { target: night; property: "opacity"; to: 0.8; duration: 100 }
        PauseAnimation { duration: 600 }
        ParallelAnimation {
            NumberAnimation { target: night; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InQuad }
            NumberAnimation {
                target: root
                property: "tremor"
                from: 22
                to: 0
                duration: 600
                easing.type: Easing.OutElastic
            }
        }
    }
}
