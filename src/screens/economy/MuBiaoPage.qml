import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen

    title: "目标"
    tools: [
        Label { markup: "称号"; color: Theme.inkSoft; anchors.baseline: shown.baseline },
        Label {
            id: shown

            rightPadding: 12
            markup: root.screen.chenghao.name
            color: root.screen.chenghao.colour
            size: 50
            font.bold: true
        }
    ]
    actions: InkButton { visible: root.screen.hasTitles; text: "我的称号"; onTapped: root.screen.showChengHaoWindow() }

    InkList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        rows: root.screen.rows

        delegate: Panel {
            id: goal

            required property var row
            required property int index

            width: ListView.view.width - 12
            height: 210

            RowLayout {
                anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
                spacing: 24

                ItemFrame {
                    implicitWidth: 140
                    implicitHeight: 140
                    grade: goal.row.cell.grade
                    icon: goal.row.cell.icon
                }
                ColumnLayout {
                    spacing: 8

                    Label { Layout.fillWidth: true; markup: goal.row.title; size: 40; fits: true; font.bold: true }
                    Label { markup: "奖励  [em7]" + goal.row.reward + "[/em7]"; size: 34; color: Theme.inkSoft }
                    Bar { Layout.fillWidth: true; value: goal.row.share; text: goal.row.progress }
                }
                Item {
                    implicitWidth: 190
                    implicitHeight: Theme.tap

                    InkButton {
                        objectName: "goal.claim" + goal.index
                        anchors.fill: parent
                        visible: goal.row.canGet
                        text: "领取"
                        primary: true
                        onTapped: root.screen.getReward(goal.index)
                    }
                    Seal {
                        anchors.centerIn: parent
                        visible: goal.row.isFinished
                        text: "已达成"
                        size: 38
                        rotation: -8
                        color: Theme.jade
                    }
                    Label {
                        anchors.centerIn: parent
                        visible: !goal.row.canGet && !goal.row.isFinished
                        markup: "未达成"
                        color: Theme.inkSoft
                    }
                }
            }
        }
    }
}
