import QtQuick
import QtQuick.Shapes
import ui

// The spotlight. It dims the screen, closes in on the control named `target`, and catches every touch but those on that
// control, if it `letsThrough`.
MouseArea {
    id: root

    // The item among whose descendants the control is looked for.
    required property Item scene
    property string target
    property bool letsThrough: false
    property bool dims: true

    // Where the control is; empty while it is not on screen.
    property rect spot
    readonly property bool isFound: spot.width > 0
    // True once the control has been missing, or of no use, for so long that it will not come, or once the player has
    // tapped twice and the page has not turned: a lesson must never hold the game on a tap that cannot be made.
    readonly property bool isLost: misses > 12 || strays >= 2
    property int misses: 0
    property int strays: 0

    property real slack: 0
    readonly property real reach: 12 + slack * height
    readonly property rect hole: Qt.rect(spot.x - reach, spot.y - reach,
                                         spot.width + 2 * reach, spot.height + 2 * reach)
    readonly property real rounding: Math.min(hole.width / 2, hole.height / 2, reach + 12)

    // A list keeps the cells that it has let go for reuse where they last stood, undrawn but not hidden, and under the
    // names of what they last showed: only the cell that the list shows at a place is there.
    function isDrawn(item: Item): bool {
        const x = item.x + item.width / 2, y = item.y + item.height / 2
        const grid = item.parent?.parent as GridView
        if (grid && grid.contentItem === item.parent)
            return grid.itemAtIndex(grid.indexAt(x, y)) === item
        const list = item.parent?.parent as ListView
        if (list && list.contentItem === item.parent)
            return list.itemAtIndex(list.indexAt(x, y)) === item
        return true
    }

    // The topmost control of that name that can be seen.
    function find(item: Item): Item {
        if (!item.visible)
            return null
        if (item.objectName === target)
            return isDrawn(item) ? item : null
        for (let index = item.children.length - 1; index >= 0; --index) {
            const found = find(item.children[index])
            if (found && (!item.clip || item.contains(found.mapToItem(item, found.width / 2, found.height / 2))))
                return found
        }
        return null
    }

    function follow() {
        const control = target === "" ? null : find(scene)
        const place = control ? control.mapToItem(root, 0, 0, control.width, control.height) : Qt.rect(0, 0, 0, 0)
        if (place.x !== spot.x || place.y !== spot.y || place.width !== spot.width || place.height !== spot.height)
            spot = place
        misses = control?.enabled ? 0 : misses + 1
    }

    function outline(): string {
        const sheet = `M0 0H${width}V${height}H0Z`
        if (!isFound)
            return sheet
        const r = rounding, arc = `A${r} ${r} 0 0 1`
        return `${sheet}M${hole.left + r} ${hole.top}H${hole.right - r}${arc} ${hole.right} ${hole.top + r}`
            + `V${hole.bottom - r}${arc} ${hole.right - r} ${hole.bottom}H${hole.left + r}`
            + `${arc} ${hole.left} ${hole.bottom - r}V${hole.top + r}${arc} ${hole.left + r} ${hole.top}Z`
    }

    onTargetChanged: {
        misses = strays = 0
        follow()
    }
    onIsFoundChanged: if (isFound) closing.restart()
    onPressed: mouse => {
        mouse.accepted = !(letsThrough && mouse.x > spot.left && mouse.x < spot.right
                           && mouse.y > spot.top && mouse.y < spot.bottom)
        // A tap on the light that has turned the page has changed the target before the next press.
        if (letsThrough)
            ++strays
    }
    onWheel: wheel => wheel.accepted = true

    // The control may still be on its way in, or be scrolled.
    Timer { interval: 80; repeat: true; running: root.visible && root.target !== ""; onTriggered: root.follow() }
    // And it may move, or give its place to another, in any frame: the light is not left a frame behind.
    Connections {
        target: root.visible && root.target !== "" ? root.Window.window : null
        function onAfterAnimating() { root.follow() }
    }
    NumberAnimation {
        id: closing

        target: root
        property: "slack"
        from: 0.6
        to: 0
        duration: 320
        easing.type: Easing.OutCubic
    }

    Shape {
        anchors.fill: parent
        visible: root.dims

        ShapePath {
            fillColor: Qt.alpha(Theme.night, 0.5)
            strokeColor: "transparent"

            PathSvg { path: root.outline() }
        }
    }

    Rectangle {
        x: root.hole.x - 2
        y: root.hole.y - 2
        width: root.hole.width + 4
        height: root.hole.height + 4
        visible: root.dims && root.isFound && root.slack < 0.03
        radius: root.rounding
        color: "transparent"
        border { color: Qt.lighter(Theme.gold, 1.4); width: 6 }
    }
}
