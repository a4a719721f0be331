import QtQuick
import ui

Item {
    id: root

    required property var screen
    readonly property var board: screen.board

    GlyphPrimer { characters: "0123456789+侧背闪避毒"; font.bold: true }
    GlyphPrimer { characters: Array.from(root.board.pieces, piece => piece.bestMove).join("") }
    Backdrop { path: root.screen.backdrop }

    // A great fight has no moves below its field: its pieces take the whole floor beneath the gauges, their faces, health
    // and states kept clear of the gauges and of the window's edges.
    readonly property real floorTop: gauge.y + gauge.height + 34 + 120
    readonly property real floorBottom: root.height - 100

    // Views of the field measure from its centre.
    Item {
        id: centre

        x: root.width / 2
        y: root.screen.isBig ? (root.floorTop + root.floorBottom) / 2 : root.height * 0.65 - 238
        transform: Translate { x: effects.tremor; y: -effects.tremor }

        Item { objectName: "battle.field"; anchors.centerIn: parent; width: 900; height: 900 }
        BattleContent { board: root.board; showsNames: !root.screen.isBig }
        BattleEffect {
            id: effects

            source: root.screen.effects
            lowest: root.screen.isBig ? root.height - 60 - centre.y : 560
        }
    }

    Binding {
        when: root.screen.isBig
        target: root.board
        property: "room"
        value: Qt.size(root.width / 2 - 90, (root.floorBottom - root.floorTop) / 2)
    }
    Binding {
        target: root.board
        property: "shown"
        value: Qt.rect(-centre.x, -centre.y, root.width, root.height)
    }

    BoardFinger {
        anchors.fill: parent
        origin: Qt.point(centre.x, centre.y)
        board: root.board
        onHeld: piece => root.screen.showJueSeHint(piece)
    }

    BattleTop { x: 20; y: 20; width: parent.width - 40; screen: root.screen }
    GaugeLine {
        id: gauge

        objectName: "battle.gauge"
        x: 60
        y: 226
        width: parent.width - 120
        pieces: root.board.pieces
    }

    // While the question is up the fight stands still, and so does the player's hand: nothing beneath takes a tap.
    Rectangle {
        anchors.fill: parent
        visible: root.screen.isSkipAsked
        z: 1
        color: "#99efe6d2"

        MouseArea { anchors.fill: parent }
    }

    // A skip decides the fight: before it does, how, and which way it would fall.
    Panel {
        objectName: "battle.skipWarning"
        x: 40
        y: 226
        width: parent.width - 80
        height: warning.height + skipChoices.height + 84
        visible: root.screen.isSkipAsked
        z: 1
        color: Theme.paperLight

        Label {
            id: warning

            x: 40
            y: 30
            width: parent.width - 80
            markup: root.screen.skipWarning
        }
        Row {
            id: skipChoices

            anchors { right: parent.right; rightMargin: 40; top: warning.bottom; topMargin: 24 }
            spacing: 24

            InkButton {
                objectName: "battle.keepFighting"
                width: 300
                text: "接着打"
                onTapped: root.screen.keepFighting()
            }
            InkButton {
                objectName: "battle.confirmSkip"
                width: 360
                primary: true
                text: root.screen.skipWins ? "跳过，判胜" : "跳过，判负"
                onTapped: root.screen.tiaoGuo()
            }
        }
    }

    BattleSkills {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: !root.screen.isBig
        screen: root.screen
        field: centre
    }

    // What the player is to do next. While the fight plays itself it says so.
    Rectangle {
        readonly property bool isTurn: root.board.isPlacing || root.board.isAiming

        anchors.horizontalCenter: parent.horizontalCenter
        y: centre.y + 514
        width: prompt.width + 72
        height: 66
        radius: 33
        visible: isTurn || root.screen.isAuto && !root.screen.isTutor && !root.screen.isBig
        color: Qt.alpha(Theme.ink, 0.85)

        Label {
            id: prompt

            anchors.centerIn: parent
            color: Theme.paperLight
            markup: !parent.isTurn ? "自动出招中，点「自动中」便由你亲手来"
                : root.board.isPlacing ? "拖动棋子走位，或直接选招"
                : root.board.isCancelling ? "松手之后，可重新瞄准"
                : root.board.hasTarget ? (root.board.isDragging ? "松手出招" : "点选敌人出招，或拖动瞄准")
                : root.board.isDragging ? "<color=#f3b08a>没罩住人，松手便只调息</color>" : "拖动瞄准，松手出招"
        }
    }

    // In the life's first fight, how to do it, beneath the gauges.
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 346
        width: parent.width - 80
        height: lesson.height + 40
        visible: root.screen.isFirstFight && (root.board.isPlacing || root.board.isAiming)

        Label {
            id: lesson

            anchors.centerIn: parent
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            markup: root.board.isPlacing ? "按住自己的头像，拖到想站的地方再松手；不想走动，就直接点一式招式。"
                : root.board.isCancelling ? "在这里松手便取消，可以重新瞄准。"
                : root.board.hasTarget ? "对手亮起了金圈：松手，这一招便打中他。"
                : root.board.isDragging ? "还没罩住对手。把招式转向他，够不着就先撤销、走近些；此时松手只会原地调息。"
                : "在场上拖动，或从招式上直接拖出，把招式罩住对手；拖回下方可以取消。"
        }
    }

    // A drag brought back onto the moves is undone. The sheet laid over them is thin enough for the moves to be read
    // through it, and its tag stands along its upper edge, clear of the moves' names.
    Panel {
        id: cancelZone

        objectName: "battle.cancel"
        x: centre.x + root.board.cancelZone.x
        y: centre.y + root.board.cancelZone.y
        width: root.board.cancelZone.width
        // The zone runs on below a short window; its sheet stops short of the edge.
        height: Math.min(root.board.cancelZone.height, root.height - 16 - y)
        visible: root.board.isAiming && root.board.isDragging
        radius: 28
        selected: root.board.isCancelling
        color: Qt.alpha(root.board.isCancelling ? Theme.cinnabar : Theme.paperLight, 0.2)

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: tag.width + 56
            height: 68
            radius: 34
            selected: cancelZone.selected
            color: Theme.paperLight

            Row {
                id: tag

                anchors.centerIn: parent
                spacing: 10

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    path: "Icon/nav/close"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    markup: root.board.isCancelling ? "松手取消" : "拖到此处取消"
                    color: root.board.isCancelling ? Theme.cinnabar : Theme.ink
                    font.bold: true
                }
            }
        }
    }
}
