import QtQuick
import QtQuick.Layouts
import liunian
import ui

PageFrame {
    id: root

    required property var screen
    // Read once, as a list from the screen is otherwise read anew at every look into it.
    readonly property var chains: App.once(screen.chains)

    title: "武功"
    backdrop: "Scenery/home"
    tools: Column {
        objectName: "arts.experience"

        Label { anchors.right: parent.right; markup: "武学经验 <color=#3b6b3c>" + root.screen.experience + "</color>"; size: 42 }
        Label { anchors.right: parent.right; markup: root.screen.wugongtext; size: 36; color: Theme.inkSoft }
    }

    Tap {
        objectName: "arts.chains"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(170, strip.height + 44)
        enabled: root.chains.length > 0
        dimsWhenDisabled: false
        onTapped: root.screen.showLianSuo()

        PlainPanel { anchors.fill: parent }
        Seal { x: 26; anchors.verticalCenter: parent.verticalCenter; width: 68; height: 116; size: 38; text: "连\n锁"; color: Theme.ink }
        Flow {
            id: strip

            x: 110
            y: 20
            width: parent.width - x - 20

            Repeater {
                model: root.chains

                LianSuo {
                    required property var modelData

                    standing: modelData
                    width: root.chains.length > 6 ? 109 : 144
                    bottomPadding: 6
                }
            }
        }
        Label {
            x: 124
            anchors.verticalCenter: parent.verticalCenter
            visible: root.chains.length === 0
            markup: "同一门派或风格的武功学得多了，自成连锁。"
            color: Theme.inkSoft
        }
    }

    Tabs {
        objectName: "arts.tab"
        Layout.fillWidth: true
        labels: root.screen.tabs
        current: root.screen.isNeigong ? 1 : 0
        onChosen: index => root.screen.showWuGong(index === 1)
    }

    InkList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        rows: root.screen.arts
        emptyText: "尚未习得" + (root.screen.isNeigong ? "内功" : "外功") + "。\n向师长请教，或研读行囊中的秘笈。"
        delegate: WuGongOption {
            required property var row
            required property int index

            objectName: "arts.cell" + index
            width: list.width
            art: row
            onTapped: root.screen.showWugongWindow(index)
        }
    }
}
