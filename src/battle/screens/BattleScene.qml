import QtQuick
import ui

Item {
    id: root

    required property var screen
    readonly property var board: screen.board

    GlyphPrimer { characters: "0123456789+侧背闪避毒"; font.bold: true }
    GlyphPrimer { characters: Array.from(root.board.pieces, piece => piece.bestMove).join("") }
    Backdrop { path: root.screen.backdrop }

    // Views of the field measure from its centre.
    Item {
        id: centre

        x: root.width / 2
        y: root.screen.isBig ? root.height * 0.59 : root.height * 0.65 - 238
        transform: Translate { x: effects.tremor; y: -effects.tremor }

        Item { objectName: "battle.field"; anchors.centerIn: parent; width: 900; height: 900 }
        BattleContent { board: root.board; showsNames: !root.screen.isBig }
        BattleEffect { id: effects; source: root.screen.effects }
    }

    BoardFinger {
        anchors.fill: parent
        origin: Qt.point(centre.x, centre.y)
        board: root.board
        onHeld: piece => root.screen.showJueSeHint(piece)
    }

    BattleTop { x: 20; y: 20; width: parent.width - 40; screen: root.screen }
    GaugeLine { objectName: "battle.gauge"; x: 60; y: 226; width: parent.width - 120; pieces: root.board.pieces }

    BattleSkills {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: !root.screen.isBig
        screen: root.screen
    }

    // What the player is to do next.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: centre.y + 514
        width: prompt.width + 72
        height: 66
        radius: 33
        visible: root.board.isPlacing || root.board.isAiming
        color: Qt.alpha(Theme.ink, 0.85)

        Label {
            id: prompt

            anchors.centerIn: parent
            color: Theme.paperLight
            markup: root.board.isPlacing ? "拖动棋子走位，或直接选招"
                : root.board.isCancelling ? "松手之后，可重新瞄准"
                : root.board.hasTarget ? (root.board.isDragging ? "松手出招" : "点选敌人出招，或拖动瞄准")
                : root.board.isDragging ? "打不到人，松手便调息" : "拖动瞄准，松手出招"
        }
    }

    Rectangle {
        objectName: "battle.cancel"
        x: centre.x + root.board.cancelZone.x
        y: centre.y + root.board.cancelZone.y
        width: root.board.cancelZone.width
        height: root.board.cancelZone.height
        visible: root.board.isAiming && root.board.isDragging
        radius: 28
        color: root.board.isCancelling ? Theme.cinnabar : Theme.night
        border { color: Theme.paper; width: 3 }

        Label {
            anchors.centerIn: parent
            markup: root.board.isCancelling ? "松手取消" : "拖到此处取消"
            size: Theme.heading
            color: Theme.paperLight
        }
    }
}
