import QtQuick
import ui

Item {
    id: root

    required property var screen
    readonly property int serial: screen.serial
    // The lines stay clear of the status bar and of a page's title.
    readonly property real ceiling: Theme.topBar + 130
    // And of the control that a tutorial points at.
    readonly property Item tutor: {
        const views = Array.from(parent?.parent?.children ?? [])
        for (const view of views) {
            const found = Array.from(view.children).find(item => item.objectName === "tutor")
            if (found)
                return found
        }
        return null
    }
    readonly property rect spot: tutor?.spot ?? Qt.rect(0, 0, 0, 0)
    // And of what the page beneath names as the thing to read, such as the hero's name card with the power and the age.
    property rect keptClear: Qt.rect(0, 0, 0, 0)

    function findKeptClear(item: Item): Item {
        if (!item || !item.visible)
            return null
        if (item.objectName === "toast.keepClear")
            return item
        for (let index = item.children.length - 1; index >= 0; --index) {
            const found = findKeptClear(item.children[index])
            if (found)
                return found
        }
        return null
    }
    function measure() {
        // The scenes are the first of the canvas's stacks; this toast lies in the last.
        const found = findKeptClear(parent?.parent?.parent?.children[0] ?? null)
        keptClear = found ? found.mapToItem(root, 0, 0, found.width, found.height) : Qt.rect(0, 0, 0, 0)
    }
    // Below what it must leave in view if there is room, else above it, and never over the status bar.
    function clear(y: real, height: real, kept: rect): real {
        if (kept.width <= 0 || y >= kept.bottom + 20 || y + height <= kept.top - 20)
            return y
        return kept.bottom + 30 + height < root.height - Theme.bottomBar ? kept.bottom + 30
             : Math.max(root.ceiling, kept.top - height - 30)
    }

    z: Theme.toastLayer
    onSerialChanged: {
        measure()
        rise.restart()
    }
    Component.onCompleted: if (toast.visible) {
        measure()
        rise.restart()
    }

    Rectangle {
        id: toast

        objectName: "toast"
        property real lift: 0

        anchors.horizontalCenter: parent.horizontalCenter
        readonly property real usualY: root.clear(Math.max(root.ceiling, root.height * 0.34 - height / 2 - lift),
                                                  height, root.keptClear)

        y: root.clear(usualY, height, root.spot)
        width: 900
        height: lines.height + 56
        radius: 12
        visible: root.screen.lines.length > 0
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
        id: rise

        NumberAnimation { target: toast; property: "lift"; from: 0; to: 180; duration: root.screen.seconds * 1000 }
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
