import QtQuick
import QtQuick.Layouts
import liunian
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var detail: screen.detail
    readonly property bool hasChoice: screen.chosen >= 0

    title: screen.craft
    tall: true
    onDismissed: screen.dismiss()
    actions: [
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72; path: "Icon/nav/action" },
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            markup: "行动力 " + root.screen.actionPoints
            color: root.screen.actionPoints > 0 ? Theme.ink : Theme.crimson
        },
        InkButton {
            objectName: "craft.start"
            width: 440
            enabled: root.screen.canStart
            text: "开始" + root.screen.craft
            primary: true
            onTapped: root.screen.shengchan()
        }
    ]

    Tabs {
        objectName: "craft.tab"
        Layout.fillWidth: true
        labels: root.screen.tabs
        current: root.screen.tab
        onChosen: index => root.screen.onToggle(index)
    }
    ItemGrid {
        objectName: "craft.cell"
        Layout.fillWidth: true
        Layout.fillHeight: true
        rows: root.screen.cells
        tab: root.screen.tab
        chosen: root.screen.chosen
        emptyText: "还没学会这一类的做法"
        onPicked: index => root.screen.xuanzetuzhi(index)
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: 660

        Column {
            anchors.centerIn: parent
            visible: !root.hasChoice
            spacing: Theme.gap

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                path: "Icon/activity/" + root.screen.craft
            }
            Label { markup: "先选一张图样"; color: Theme.inkSoft }
        }
        ColumnLayout {
            anchors { fill: parent; margins: 28; bottomMargin: 8 }
            visible: root.hasChoice
            spacing: 12

            // What is made, which a notice of the making names.
            ItemHeading { detail: root.detail; onCellTapped: root.screen.showchengpin(); KeepClear.mark: KeepClear.Read }
            InkScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.screen.made.length === 0

                Label { Layout.fillWidth: true; markup: root.detail.desc ?? ""; size: 36 }
            }
            // What the making came to, in the place of the description and the levels, in two columns.
            InkScroll {
                objectName: "craft.made"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.screen.made.length > 0
                KeepClear.mark: KeepClear.Words

                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 20
                    rowSpacing: 2

                    Repeater {
                        model: root.screen.made

                        Label {
                            required property var modelData

                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            markup: modelData.text
                            size: 30
                            color: ({ GOOD: Theme.jadeDeep, BAD: Theme.crimson })[modelData.tone] ?? Theme.ink
                        }
                    }
                }
            }
            RowLayout {
                visible: root.screen.made.length === 0

                Label { Layout.fillWidth: true; markup: root.detail.needLevel ?? ""; size: 36 }
                Label {
                    markup: root.detail.partyLevel ?? ""
                    size: 36
                    color: root.detail.isTooHard ? Theme.crimson : Theme.ink
                }
            }
            Divider { Layout.fillWidth: true }
            MaterialRow {
                Layout.alignment: Qt.AlignHCenter
                spacing: 40
                materials: root.detail.materials
                onPicked: index => root.screen.showcailiao(index)
            }
        }
    }
}
