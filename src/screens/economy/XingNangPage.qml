import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen

    title: "行囊"
    tools: [
        Label { anchors.verticalCenter: parent.verticalCenter; markup: root.screen.power; size: 50; font.bold: true },
        HelpButton { onTapped: root.screen.showHelp() }
    ]

    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 370
        spacing: 10

        Column {
            objectName: "bag.sets"
            spacing: 10

            Repeater {
                model: ["武\n器\n一", "武\n器\n二"]

                InkButton {
                    required property string modelData
                    required property int index

                    objectName: "bag.set" + index
                    width: 100
                    height: 180
                    text: modelData
                    size: 36
                    selected: root.screen.weaponSet === index
                    onTapped: root.screen.swapWuqi(index)
                }
            }
        }
        EquipmentSlot {
            objectName: "bag.weapon"
            Layout.fillWidth: true
            Layout.fillHeight: true
            piece: root.screen.wuqi
            emptyText: "未装备武器"
            emptyIcon: "Texture/item/jian1_hei"
            onTapped: root.screen.showWuqi()
        }
        EquipmentSlot {
            objectName: "bag.armour"
            Layout.fillWidth: true
            Layout.fillHeight: true
            piece: root.screen.fangju
            emptyText: "未装备防具"
            emptyIcon: "Texture/item/jia1_hei"
            onTapped: root.screen.showFangju()
        }
    }
    Tabs {
        objectName: "bag.tab"
        Layout.fillWidth: true
        labels: ["装备", "材料", "消耗品", "其他"]
        alerts: root.screen.redpoints
        current: root.screen.tab
        onChosen: index => root.screen.showItems(index)
    }
    ItemGrid {
        objectName: "bag.cell"
        Layout.fillWidth: true
        Layout.fillHeight: true
        rows: root.screen.cells
        tab: root.screen.tab
        emptyText: ["没有闲置的兵刃衣甲", "矿石草药，还须去山野间寻", "丹药秘笈，一样也无", "琴棋书画，尚未置办"][tab]
        onPicked: index => root.screen.showXingNangItem(index)
    }
}
