import QtQuick
import liunian

// A row of tabs. The screen owns `current`, and hears of a tap through `chosen`.
Item {
    id: root

    property var labels: []
    // Which of them bear a red dot.
    property var alerts: []
    property int current: 0
    property int size: 42
    // Read once, as a list from a screen is otherwise read anew at every look into it.
    readonly property var shownLabels: App.once(labels)
    readonly property var shownAlerts: App.once(alerts)

    signal chosen(int index)

    implicitWidth: 1008
    implicitHeight: Theme.tap

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Qt.alpha(Theme.ink, 0.35) }

    Row {
        Repeater {
            model: root.shownLabels.length

            Tap {
                id: tab

                required property int index
                readonly property bool isCurrent: index === root.current

                objectName: root.objectName + index
                // A lone tab keeps to the left, where it is not taken for a second title.
                width: root.shownLabels.length > 1 ? root.width / root.shownLabels.length : Math.min(root.width, 300)
                height: root.height
                onTapped: root.chosen(index)

                Picture {
                    anchors.centerIn: parent
                    width: Math.min(parent.width + 10, 320)
                    height: 96
                    stretches: true
                    path: tab.isCurrent ? "Ui/stroke" : ""
                }
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    markup: root.shownLabels[tab.index] ?? ""
                    size: root.size
                    fits: true
                    color: tab.isCurrent ? Theme.paperLight : Theme.inkSoft
                }
                RedDot { anchors { topMargin: 8; rightMargin: 28 } visible: root.shownAlerts[tab.index] ?? false }
            }
        }
    }
}
