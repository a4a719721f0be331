import QtQuick
import ui

Item {
    id: root

    required property var screen
    readonly property int serial: screen.serial
    // The lines stay clear of the status bar and of a page's title.
    readonly property real ceiling: Theme.topBar + 130
    // Where the lines come to rest when nothing is in their way: a third of the way down.
    readonly property real usualY: Math.max(ceiling, height * 0.34 - toast.height / 2)
    // How far the lines rise as they fade: they are read on their way, so the way is kept clear too.
    readonly property real rise: 180
    property real restY: usualY
    // While a cover hides the scene (the loading picture), the lines wait behind it.
    property Item holder: null
    readonly property bool isHeldBack: holder !== null && holder.visible && holder.opacity > 0.5

    // The notice takes the place where it covers least of what it must leave in view: what the screen beneath names
    // as the thing to read (the hero's name card, the dungeon on the map, a room's lines, a row of tiles), the control
    // that a tutorial points at, and whatever can be tapped there. A tap that fills the screen ("tap anywhere") is no
    // reason to move.
    function isTap(item: var): bool {
        return item.tapped !== undefined && item.dimsWhenDisabled !== undefined && item.enabled
    }
    function collect(item: Item, found: var) {
        if (!item || !item.visible || item.opacity <= 0.01 || item === root || item === root.parent)
            return
        const isKept = item.objectName === "toast.keepClear" || item.objectName === "tutor"
        if (isKept || isTap(item)) {
            const box = item.objectName === "tutor" && item.spot ? item.spot
                : item.mapToItem(root, 0, 0, item.width, item.height)
            if (isKept || box.width * box.height < root.width * root.height * 0.4)
                found.push({ box: box, weight: isKept ? 50 : 1 })
            if (isKept)
                return
        }
        for (let index = 0; index < item.children.length; ++index)
            collect(item.children[index], found)
    }
    function place() {
        if (root.isHeldBack)
            return
        // The scenes, the windows and the overlays; of the windows only the one in front can be tapped.
        const stacks = Array.from(root.parent?.parent?.parent?.children ?? [])
        const found = []
        if (stacks.length >= 3) {
            for (const view of Array.from(stacks[2].children)) {
                const holder = Array.from(view.children).find(item => item.objectName === "toast.holdsBack")
                root.holder = root.holder ?? holder ?? null
            }
            const windows = Array.from(stacks[1].children).filter(view => view.visible)
            collect(windows.length > 0 ? windows[windows.length - 1] : stacks[0], found)
            collect(stacks[2], found)
        }
        let best = root.usualY
        let least = Infinity
        for (let y = root.ceiling + root.rise; y + toast.height <= root.height - 30; y += 20) {
            let covered = 0
            for (const { box, weight } of found) {
                const across = Math.min(box.x + box.width, toast.x + toast.width) - Math.max(box.x, toast.x)
                const down = Math.min(box.y + box.height, y + toast.height) - Math.max(box.y, y - root.rise)
                if (across > 0 && down > 0)
                    covered += across * down * weight
            }
            const nearer = Math.abs(y - root.usualY) < Math.abs(best - root.usualY)
            if (covered < least - 1 || (Math.abs(covered - least) <= 1 && nearer)) {
                least = covered
                best = y
            }
        }
        root.restY = best
    }

    // The place is found once what the lines are about has been laid out: the lines are posted in the same turn as
    // the change that they tell of.
    property bool isPlaced: false
    function placeSoon() {
        isPlaced = false
        placing.restart()
    }

    z: Theme.toastLayer
    onSerialChanged: placeSoon()
    onIsHeldBackChanged: if (!isHeldBack) placeSoon()
    Component.onCompleted: if (screen.lines.length > 0) placeSoon()

    // A pause of the animations, not a timer, so that it runs on the window's clock.
    SequentialAnimation {
        id: placing

        PauseAnimation { duration: 50 }
        ScriptAction {
            script: {
                root.place()
                root.isPlaced = true
                rising.restart()
            }
        }
    }

    Rectangle {
        id: toast

        objectName: "toast"
        property real lift: 0

        x: (root.width - width) / 2
        y: root.restY - lift
        width: 900
        height: lines.height + 56
        radius: 12
        visible: root.screen.lines.length > 0 && !root.isHeldBack && root.isPlaced
        // More lines may come after the first: the place is found again for the whole of them.
        onHeightChanged: if (visible) root.place()
        // Pale, because the lines carry the same colours as text on the pages.
        color: Theme.paperLight
        border { color: Theme.ink; width: 4 }

        Rectangle {
            anchors { fill: parent; margins: 11 }
            radius: 6
            color: "transparent"
            border { color: Theme.gold; width: 2 }
        }

        Column {
            id: lines

            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 6

            Repeater {
                model: root.screen.lines

                Label {
                    required property var modelData

                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    markup: modelData.text
                    size: 42
                    color: ({ GOOD: Theme.jadeDeep, BAD: Theme.crimson })[modelData.tone] ?? Theme.ink
                }
            }
        }
    }

    ParallelAnimation {
        id: rising

        NumberAnimation { target: toast; property: "lift"; from: 0; to: root.rise; duration: root.screen.seconds * 1000 }
        SequentialAnimation {
            NumberAnimation { target: toast; property: "scale"; from: 0.95; to: 1.05; duration: 140 }
            NumberAnimation { target: toast; property: "scale"; to: 1; duration: 260 }
        }
        NumberAnimation {
            target: toast
            property: "opacity"
            from: 1
            to: 0
            duration: root.screen.seconds * 1000
            easing.type: Easing.InExpo
        }
    }
}
