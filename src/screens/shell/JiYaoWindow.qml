import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "江湖纪要"
    hangs: true
    // The tab's own button in the bottom bar.
    source: Qt.point(screen.tab === 0 ? 84 : 220, height - Theme.bottomBar / 2)
    onDismissed: screen.dismiss()

    Tabs {
        objectName: "chronicle.tab"
        Layout.fillWidth: true
        labels: ["任务", "传闻"]
        current: root.screen.tab
        onChosen: index => root.screen.showTab(index)
    }

    // As long as the list on show, up to the height of the screen.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Math.max(root.screen.tab === 0 ? quests.contentHeight : rumours.contentHeight, 420)

        InkList {
            id: quests

            anchors.fill: parent
            opacity: root.screen.tab === 0 ? 1 : 0
            enabled: opacity > 0
            rows: root.screen.quests
            emptyText: "眼下无事挂怀，正好四处走走。"

            delegate: Panel {
                id: quest

                required property var row
                required property int index

                objectName: "chronicle.quest" + index
                width: ListView.view.width - 12
                height: entry.implicitHeight + 60
                color: row.isMainLine ? Qt.tint(Theme.paperLight, Qt.alpha(Theme.gold, 0.16)) : Theme.paperLight

                ColumnLayout {
                    id: entry

                    x: 32
                    y: 30
                    width: parent.width - 2 * x
                    spacing: 14

                    RowLayout {
                        spacing: 18

                        Seal { text: quest.row.kind; color: quest.row.isMainLine ? Theme.cinnabar : Theme.indigo }
                        Label { Layout.fillWidth: true; markup: quest.row.title; size: Theme.large; font.bold: true }
                        Label { markup: quest.row.deadline; color: quest.row.isUrgent ? Theme.crimson : Theme.inkSoft }
                    }
                    Label { Layout.fillWidth: true; markup: quest.row.detail; lineHeight: 1.1 }
                    Label {
                        Layout.fillWidth: true
                        visible: markup !== ""
                        markup: quest.row.reward
                        color: Theme.jadeDeep
                    }
                }
            }
        }

        InkList {
            id: rumours

            anchors.fill: parent
            opacity: root.screen.tab === 1 ? 1 : 0
            enabled: opacity > 0
            rows: root.screen.rumours
            emptyText: "今年江湖风平浪静。"

            delegate: Panel {
                id: rumour

                required property var row

                width: ListView.view.width - 12
                height: Math.max(140, words.implicitHeight + 56)
                opacity: row.isOver ? 0.5 : 1

                Picture {
                    x: 26
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84
                    height: 84
                    path: "Icon/nav/rumour"
                }
                Label {
                    id: words

                    x: 132
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 30
                    markup: rumour.row.text
                    lineHeight: 1.1
                }
            }
        }
    }
}
