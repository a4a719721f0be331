import QtQuick
import liunian
import ui

Item {
    id: root

    required property var screen
    readonly property bool showsTitle: screen.pages.count === 0
    // The painting is 1920 high, and grows with a taller canvas.
    readonly property real stretch: height / 1920

    Backdrop {
        path: root.screen.newestSex === "" ? "Scenery/title" : "Scenery/title_wide"
        pan: root.screen.newestSex === "女" ? 1 : 0
    }

    Item {
        anchors.fill: parent
        visible: root.showsTitle

        MapCloud { y: 20 * root.stretch; width: 400; start: 0.25; speed: 7; opacity: 0.55; path: "Ui/cloud_2" }
        MapCloud { y: 640 * root.stretch; width: 460; start: 0.28; speed: 13; opacity: 0.8; path: "Ui/cloud_1" }
        MapCloud { y: 240 * root.stretch; width: 340; start: 0.85; speed: 9; opacity: 0.6; path: "Ui/cloud_3" }

        // It fades in, so that the first frame, which shows none of it, need not wait for it to be made.
        Loader {
            id: heading

            x: 150
            y: 130 * root.stretch
            active: false

            Timer { running: true; interval: 0; onTriggered: heading.active = true }

            sourceComponent: Picture {
                id: name

                width: 748
                height: 510
                path: "Ui/name"

                NumberAnimation on opacity { from: 0; to: 1; duration: 700; easing.type: Easing.OutQuad }

                Label {
                    x: 20
                    y: 385
                    markup: "一剑一江湖  一岁一枯荣"
                    size: 40
                    color: Theme.inkSoft
                    font.letterSpacing: 4
                }
                Seal {
                    x: 650
                    y: 330
                    width: 104
                    height: 104
                    rotation: 2

                    Grid {
                        anchors.centerIn: parent
                        columns: 2

                        Repeater {
                            model: ["武", "侠", "人", "生"]

                            Label {
                                required property string modelData

                                width: 42
                                height: 43
                                markup: modelData
                                size: 42
                                verticalAlignment: Text.AlignVCenter
                                color: Theme.paperLight
                                font.bold: true
                            }
                        }
                    }
                    SequentialAnimation on scale {
                        PropertyAction { value: 0 }
                        PauseAnimation { duration: 450 }
                        NumberAnimation { from: 1.8; to: 1; duration: 180; easing.type: Easing.InQuad }
                    }
                }
            }
        }

        Column {
            // The buttons keep clear of the cliff on which the figure stands.
            x: (parent.width - width) / 2 + (({ "男": 150, "女": -150 })[root.screen.newestSex] ?? 70)
            anchors { bottom: parent.bottom; bottomMargin: 190 * root.stretch }
            spacing: 14

            Tap {
                width: 620
                height: 170
                onTapped: root.screen.startGame()

                Title { anchors.fill: parent; red: true; size: 68; text: "踏入江湖" }
            }
            Tap {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 440
                height: 126
                onTapped: root.screen.showJingMai()

                Title { anchors.fill: parent; size: 52; text: "经脉" }
                RedDot { anchors { rightMargin: 96; topMargin: 6 } visible: root.screen.canOpenAcupoint }
            }
        }

        Label {
            anchors { right: parent.right; top: parent.top; margins: 28 }
            markup: root.screen.version
            size: Theme.small
            color: Theme.inkFaint
        }
        Loader {
            active: root.screen.hasDeveloperScenes

            sourceComponent: InkButton {
                quiet: true
                text: "开发工具"
                onTapped: root.screen.showDeveloperScenes()
            }
        }
    }

    StackHost { stack: root.screen.pages }
}
