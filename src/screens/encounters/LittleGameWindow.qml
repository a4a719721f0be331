import QtQuick
import QtQuick.Layouts
import liunian
import ui

// A mini-game over the whole screen: its ground, the countdown, the board of the game, and the hint until it starts.
Item {
    id: root

    required property var screen
    readonly property var game: root.screen.game

    Backdrop { path: root.screen.background }
    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.night, 0.35) }
    MouseArea { anchors.fill: parent }

    // The countdown: a bar that empties over the stage's time.
    Rectangle {
        id: track

        x: (parent.width - 920) / 2; y: 220
        width: 920; height: 40; radius: 20
        color: Qt.alpha(Theme.paper, 0.8)
        border { color: Theme.gold; width: 3 }
        visible: root.screen.kind !== "LittleGame04"

        Rectangle {
            id: fill

            height: parent.height; radius: 20
            color: width > track.width * 0.3 ? Theme.jade : Theme.crimson
            width: track.width

            NumberAnimation on width { id: drain; running: false; to: 0 }
        }
        readonly property var countdown: root.screen.countdown

        onCountdownChanged: {
                const countdown = track.countdown
                if (countdown.serial !== track.serial) {
                    track.serial = countdown.serial
                    drain.stop()
                    fill.width = track.width
                    drain.duration = countdown.seconds * 1000
                    if (countdown.isRunning)
                        drain.start()
                } else if (!countdown.isRunning) {
                    drain.stop()
                }
        }
        property int serial: 0
    }

    Loader {
        anchors.fill: parent
        sourceComponent: ({ LittleGame01: timingBar, LittleGame02: lock, LittleGame03: buttons, LittleGame04: tiles })[root.screen.kind]
    }

    Component {
        id: timingBar

        Item {
            GameCaption {
                anchors.horizontalCenter: parent.horizontalCenter; y: 320
                markup: "第 " + root.game.stage + " / " + root.game.stages + " 关   " + (root.game.result || "")
                size: 46
            }
            Item {
                id: bar

                // A little below the middle, where the grounds keep their figures clear of it.
                anchors { centerIn: parent; verticalCenterOffset: 240 }
                width: root.game.barLength; height: 120

                Rectangle { anchors.fill: parent; radius: 16; color: Theme.paperLight; border { color: Theme.wood; width: 4 } }
                Rectangle {
                    objectName: "timing.zone"
                    x: root.game.zoneLeft + bar.width / 2
                    width: root.game.zoneRight - root.game.zoneLeft
                    height: parent.height
                    color: Qt.alpha(Theme.jade, 0.75)
                    border { color: Theme.jadeDeep; width: 4 }
                }
                Rectangle {
                    objectName: "timing.arrow"
                    x: root.game.arrow + bar.width / 2 - width / 2
                    y: -40
                    width: 16; height: parent.height + 80; radius: 8
                    color: Theme.cinnabar
                }
            }
            InkButton {
                objectName: "minigame.action"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 }
                width: 520; height: 160; size: 56
                primary: true
                enabled: root.game.canPress
                text: root.game.caption
                onTapped: root.screen.press(-1)
            }
        }
    }

    Component {
        id: lock

        Item {
            // The code on paper of its own, so that the chains of the wall behind do not cross its symbols: whole paper,
            // through which no link shows.
            GameCaption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 360
                color: Theme.paperLight
                markup: root.game.code
                size: 96
            }
            // Whole paper too, so that the glyph at the hub of the wall's wheel does not show behind the symbols.
            Rectangle {
                id: wheel

                anchors.centerIn: parent
                width: 1000; height: 220; radius: 24
                color: Theme.paperLight

                // The symbols run inside the frame and are lost under it, never drawn over it.
                Item {
                    anchors { fill: parent; margins: 8 }
                    clip: true

                    Repeater {
                        model: root.game.labels

                        delegate: Text {
                            required property var modelData

                            x: 492 + modelData.x - width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.text
                            font { family: Theme.font; pixelSize: 110 }
                            color: Qt.rgba(50 / 255, 50 / 255, 50 / 255, modelData.alpha / 255)
                        }
                    }
                }
                // Paper over both ends, into which the farthest symbols fade rather than linger as ghosts.
                Repeater {
                    model: 2

                    Rectangle {
                        required property int index

                        x: index === 0 ? 8 : wheel.width - 8 - width
                        y: 8; width: 170; height: wheel.height - 16
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: index === 0 ? Theme.paperLight : Qt.alpha(Theme.paperLight, 0) }
                            GradientStop { position: 1; color: index === 0 ? Qt.alpha(Theme.paperLight, 0) : Theme.paperLight }
                        }
                    }
                }
                Rectangle { anchors.centerIn: parent; width: 150; height: parent.height - 20; color: "transparent"; border { color: Theme.cinnabar; width: 5 } }
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
            }
            InkButton {
                objectName: "minigame.action"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 }
                width: 520; height: 160; size: 56
                primary: true
                text: root.game.caption
                onTapped: root.screen.press(-1)
            }
        }
    }

    Component {
        id: buttons

        Item {
            GameCaption {
                anchors.horizontalCenter: parent.horizontalCenter; y: 290
                markup: "第 " + root.game.round + " / " + root.game.rounds + " 轮"
                size: 46
            }
            Item {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 80
                width: 720; height: 940

                Repeater {
                    model: root.game.buttons

                    delegate: Rectangle {
                        id: token

                        required property var modelData
                        required property int index

                        objectName: "buttons.number" + index
                        x: 360 + modelData.x - 70; y: 470 + modelData.y - 70
                        // Where two overlap, the one due next lies on top, and those already pressed sink below all.
                        z: modelData.isPressed ? -1000 - index : -index
                        width: 140; height: 140; radius: 70
                        color: modelData.isPressed ? Theme.jade : Theme.paperLight
                        border { color: modelData.isPressed ? Theme.jadeDeep : Theme.cinnabar; width: 6 }
                        scale: tap.down ? 0.92 : 1

                        Text {
                            anchors.centerIn: parent
                            text: token.modelData.number
                            font { family: Theme.font; pixelSize: 72; bold: true }
                            color: token.modelData.isPressed ? Theme.paper : Theme.ink
                        }
                        Tap {
                            id: tap

                            anchors.fill: parent
                            enabled: !token.modelData.isPressed
                            onTapped: root.screen.press(token.index)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: tiles

        Item {
            // The tries left, and below the board the hint: both are read between taps, notice or none.
            GameCaption {
                anchors.horizontalCenter: parent.horizontalCenter; y: 240
                markup: root.game.times
                size: 52
                KeepClear.mark: KeepClear.Read
            }
            Grid {
                anchors.centerIn: parent
                columns: 3
                spacing: 30

                Repeater {
                    model: root.game.tiles

                    delegate: Rectangle {
                        id: tile

                        required property var modelData
                        required property int index

                        objectName: "tiles.tile" + index
                        width: 250; height: 250; radius: 18
                        color: modelData.isOpen ? Qt.alpha(Theme.ink, 0.92) : Theme.wood
                        border { color: Theme.gold; width: 5 }

                        // An opened tile shows what the result line names.
                        KeepClear.mark: modelData.isOpen ? KeepClear.Read : KeepClear.None

                        Picture { anchors.fill: parent; visible: !tile.modelData.isOpen; path: "Ui/tile_cover" }
                        ItemFrame {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
                            width: 140; height: 140
                            visible: tile.modelData.isOpen && tile.modelData.icon !== ""
                            icon: tile.modelData.icon
                            grade: tile.modelData.grade
                        }
                        Label {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                            width: parent.width - 20
                            horizontalAlignment: Text.AlignHCenter
                            visible: tile.modelData.isOpen
                            markup: tile.modelData.name !== "" ? tile.modelData.name : "空空如也"
                            color: Theme.paperDark
                            size: 32; fits: true
                        }
                        Tap {
                            anchors.fill: parent
                            enabled: !tile.modelData.isOpen && !root.game.isDone
                            onTapped: root.screen.press(tile.index)
                        }
                    }
                }
            }
            GameCaption {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 220 }
                markup: root.game.hint || ""
                size: 42
                KeepClear.mark: KeepClear.Read
            }
            MouseArea {
                objectName: "tiles.leave"
                anchors.fill: parent
                visible: root.game.isDone
                onClicked: root.screen.press(-1)
            }
        }
    }

    // The hint, until the player starts.
    Rectangle {
        anchors.fill: parent
        visible: root.screen.isHinting
        color: Qt.alpha(Theme.night, 0.7)

        MouseArea { anchors.fill: parent }
        // Above the middle, so that the board shows whole beneath it.
        Panel {
            anchors { centerIn: parent; verticalCenterOffset: -160 }
            width: 900; height: hintColumn.implicitHeight + 100

            ColumnLayout {
                id: hintColumn

                anchors { fill: parent; margins: 50 }
                spacing: 40

                Label { Layout.fillWidth: true; markup: root.game.hint || ""; size: 44; lineHeight: 1.3 }
                InkButton {
                    objectName: "minigame.start"
                    Layout.alignment: Qt.AlignHCenter
                    width: 400
                    primary: true
                    text: "开始"
                    onTapped: root.screen.startGame()
                }
            }
        }
    }
}
