import QtQuick
import liunian
import ui

Item {
    id: root

    required property var screen
    readonly property var page: screen.page
    readonly property rect spot: visible && guide.isFound ? guide.hole : Qt.rect(0, 0, 0, 0)

    function topmost(item: Item): Item {
        return item.objectName === "canvas" || !item.parent ? item : topmost(item.parent)
    }

    objectName: "tutor"
    z: Theme.tutorialLayer
    visible: screen.isShown
    onPageChanged: guide.strays = 0

    // The light, which the result lines keep clear of.
    Item {
        x: root.spot.x; y: root.spot.y; width: root.spot.width; height: root.spot.height
        KeepClear.mark: KeepClear.Read
    }

    Guide {
        id: guide

        objectName: "tutor.spot"
        anchors.fill: parent
        scene: root.topmost(root)
        target: root.page.target
        letsThrough: root.page.awaitsTap
        dims: !root.page.isDemonstration
    }

    // The teacher stands low, clear of the result lines, and steps aside from a spotlight: to the foot or the head of the
    // screen, which hide the least of a page, else just beside the light, else where it hides the least of it.
    Panel {
        id: card

        objectName: "tutor.card"
        readonly property rect hole: guide.spot
        readonly property real usualY: root.height - height - 200
        readonly property bool isInTheWay: guide.isFound && hole.bottom + 40 > usualY && hole.top < usualY + height + 40
        readonly property real aboveY: hole.top - height - 40
        readonly property real belowY: hole.bottom + 40
        readonly property real topY: 70
        readonly property real bottomY: root.height - height - 40

        x: 40
        y: !isInTheWay ? usualY
            : hole.bottom + 40 <= bottomY ? bottomY
            : topY + height + 40 <= hole.top ? topY
            : belowY <= bottomY ? belowY
            : aboveY >= topY ? aboveY
            : topY + height - hole.top < hole.bottom - bottomY ? topY : bottomY
        width: parent.width - 2 * x
        height: Math.max(words.y + words.height, 200) + Theme.tap + 36
        visible: root.page.words !== ""
        color: Theme.paperLight

        Avatar { x: 24; y: -50; width: 220; height: 220; ring: Theme.gold; path: root.screen.teacher.portrait ?? "" }
        Seal { x: 134 - width / 2; y: 156; text: root.screen.teacher.name ?? ""; color: Theme.ink; size: 34 }
        Label {
            id: words

            x: 272
            y: 38
            width: parent.width - x - 36
            markup: root.page.words
            size: 42
            lineHeight: 1.08
            // What the teacher says is read whole: a result line finds another place.
            KeepClear.mark: KeepClear.Read
        }

        InkButton {
            objectName: "tutor.skip"
            anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
            width: 228
            quiet: true
            text: "跳过指引"
            onTapped: root.screen.skip()
        }
        InkButton {
            id: next

            objectName: "tutor.next"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            visible: root.page.hasNextButton || root.page.awaitsTap && guide.isLost
            primary: true
            text: "继续"
            onTapped: root.screen.next()
        }
        // The finger plays the gesture itself; the player's own hand waits.
        Label {
            objectName: "tutor.demonstration"
            anchors { right: parent.right; rightMargin: 36; verticalCenter: next.verticalCenter }
            visible: root.page.isDemonstration && !next.visible
            markup: "示范中，看着便好"
            color: Theme.cinnabar
            KeepClear.mark: KeepClear.Read
        }
        Label {
            anchors { right: next.right; rightMargin: 16; verticalCenter: next.verticalCenter }
            visible: root.page.awaitsTap && !next.visible
            markup: "点一下亮着的地方"
            color: Theme.cinnabar
            KeepClear.mark: KeepClear.Read
        }
    }

    Finger {
        x: guide.spot.x + guide.spot.width * 0.66
        y: guide.spot.y + guide.spot.height * 0.62
        visible: root.page.awaitsTap && guide.isFound && guide.slack < 0.03
        beckons: true
    }

    // In a demonstration the target is the field, from whose centre the finger is measured upward.
    Finger {
        x: guide.spot.x + guide.spot.width / 2 + root.screen.finger.position.x
        y: guide.spot.y + guide.spot.height / 2 - root.screen.finger.position.y
        visible: root.screen.finger.isDown && guide.isFound
    }
}
