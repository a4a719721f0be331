import QtQuick
import QtQuick.Layouts
import ui

// The last page of a life, against the sunset: whose it was, what is told of it, and its score in five blossoms.
Item {
    id: root

    required property var screen
    property string heading
    property string name

    Backdrop { path: "Scenery/dusk" }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        markup: root.heading
        size: 112
        color: Theme.paperLight
        font.letterSpacing: 24
    }

    Panel {
        anchors { left: parent.left; right: parent.right; bottom: settle.top; margins: 56; bottomMargin: 36 }
        height: column.height + 88

        ColumnLayout {
            id: column

            x: 52
            y: 44
            width: parent.width - 104
            spacing: Theme.gap

            RowLayout {
                spacing: 36

                Avatar { implicitWidth: 210; implicitHeight: 210; ring: Theme.gold; path: root.screen.portrait }
                Column {
                    Layout.fillWidth: true
                    spacing: 18

                    Label { markup: root.name; size: 68; font.bold: true }
                    Row {
                        spacing: 8

                        Repeater {
                            model: 5

                            Picture {
                                id: blossom

                                required property int index

                                width: 76
                                height: 76
                                path: "Ui/blossom_empty"

                                Item {
                                    width: blossom.width * Math.max(0, Math.min(1, root.screen.score / 2 - blossom.index))
                                    height: blossom.height
                                    clip: true

                                    Picture { width: blossom.width; height: blossom.height; path: "Ui/blossom" }
                                }
                            }
                        }
                    }
                    // The score says what it is and out of how much, so that a life with no blossom yet reads as a
                    // score, not as a blank.
                    Label {
                        markup: "评分 <size=66><color=#b5482f>" + root.screen.pointText + "</color></size> / 10"
                        wrapMode: Text.NoWrap
                        size: 36
                        color: Theme.inkSoft
                    }
                }
            }
            Divider { Layout.fillWidth: true }
            Label { Layout.fillWidth: true; markup: root.screen.detail; size: 40; lineHeight: 1.12 }
        }
    }

    InkButton {
        id: settle

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        width: 460
        height: 130
        primary: true
        size: 50
        text: "结算此生"
        onTapped: root.screen.settle()
    }
}
