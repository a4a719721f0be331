import QtQuick
import QtQuick.Layouts
import liunian
import ui

PageFrame {
    id: root

    required property var screen
    // Read once, as a list from the screen is otherwise read anew at every look into it.
    readonly property var options: App.once(screen.rows)

    title: screen.title
    backdrop: screen.backdrop

    // The list stands at the foot, within reach of the thumb, and leaves the sky to the scenery, where a tall window
    // has room for an inscription, read from right to left as on a painting.
    Item {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Row {
            id: inscription

            anchors { left: parent.left; leftMargin: 40; top: parent.top; topMargin: 30 }
            visible: parent.height >= height + 60
            layoutDirection: Qt.RightToLeft
            spacing: 18

            Repeater {
                model: root.screen.inscription

                // On a light ground the words hang on strips of paper, so that flags and peaks behind them never
                // swallow a stroke; the forge's roof and posts are dark, and there they are cut into the wood and
                // whitened.
                Rectangle {
                    id: strip

                    required property string modelData

                    width: Theme.heading + 20
                    height: line.height + 28
                    color: root.screen.isInscriptionOnDark ? "transparent" : Qt.alpha(Theme.paperLight, 0.82)
                    border { color: Qt.alpha(Theme.gold, root.screen.isInscriptionOnDark ? 0 : 0.55); width: 2 }

                    Label {
                        id: line

                        anchors.centerIn: parent
                        width: Theme.heading
                        markup: strip.modelData.split("").join("\n")
                        size: Theme.heading
                        horizontalAlignment: Text.AlignHCenter
                        color: root.screen.isInscriptionOnDark ? Qt.alpha(Theme.paperLight, 0.92) : Qt.alpha(Theme.ink, 0.82)
                    }
                }
            }
        }
        Seal {
            anchors { top: inscription.bottom; topMargin: 14; right: inscription.right }
            visible: inscription.visible
            text: "流年"
        }
    }

    Grid {
        id: grid

        objectName: "activity.list"
        Layout.fillWidth: true
        columns: root.options.length > 4 ? 2 : 1
        spacing: Theme.gap

        Repeater {
            model: root.options.length

            HuoDongOption {
                required property int index

                width: (root.width - 2 * Theme.margin - (grid.columns - 1) * grid.spacing) / grid.columns
                height: 200
                option: root.options[index]
                onTapped: root.screen.ClickAction(index)
            }
        }
    }
}
