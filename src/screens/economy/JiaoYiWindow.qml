import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property bool hasChoice: screen.chosen >= 0

    title: screen.title
    tall: true
    onDismissed: screen.dismiss()

    RowLayout {
        spacing: 12

        Avatar { implicitWidth: 120; implicitHeight: 120; path: root.screen.portrait }
        Tabs {
            objectName: "trade.tab"
            Layout.preferredWidth: 220 * labels.length
            labels: root.screen.tabs
            current: root.screen.tab
            onChosen: index => root.screen.onToggle(index)
        }
        Item { Layout.fillWidth: true }
        Picture { implicitWidth: 56; implicitHeight: 56; path: "Icon/nav/coin" }
        Label { Layout.maximumWidth: 240; markup: root.screen.purse; fits: true }
    }
    ItemGrid {
        objectName: "trade.cell"
        Layout.fillWidth: true
        Layout.fillHeight: true
        rows: root.screen.cells
        tab: root.screen.tab
        chosen: root.screen.chosen
        showsMarks: root.screen.sellsInBulk
        emptyText: root.screen.isSelling ? "没有对方肯收的东西" : "货已售罄，来年请早"
        onPicked: index => root.screen.xuanzehuowu(index)
        onMarked: index => root.screen.onToggleSell(index)
    }
    RowLayout {
        visible: root.screen.sellsInBulk
        spacing: Theme.gap

        InkButton { text: "批量选择"; onTapped: root.screen.showPiLiangWindow() }
        InkButton {
            objectName: "trade.bulk"
            Layout.fillWidth: true
            enabled: root.screen.bulkPrice !== ""
            text: ("批量出售 " + root.screen.bulkPrice).trim()
            onTapped: root.screen.PiLiangSell()
        }
    }
    ItemSheet {
        Layout.fillWidth: true
        Layout.preferredHeight: root.screen.sellsInBulk ? 430 : implicitHeight
        detail: root.screen.detail
        prompt: root.screen.isSelling ? "挑一件要出手的东西" : "客官随意看看"
    }
    RowLayout {
        enabled: root.hasChoice
        spacing: 6
        // Clear of the scroll's corner ornament.
        Layout.rightMargin: 36

        InkButton { objectName: "trade.less"; implicitWidth: 110; text: "－"; onTapped: root.screen.qtyPre() }
        Label {
            Layout.preferredWidth: 110
            horizontalAlignment: Text.AlignHCenter
            markup: root.screen.quantity
            fits: true
        }
        InkButton { objectName: "trade.more"; implicitWidth: 110; text: "＋"; onTapped: root.screen.qtyNext() }
        Label {
            Layout.fillWidth: true
            // Shrunk to fit, the price would otherwise run into the buttons on either side.
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            markup: root.screen.price
            size: Theme.large
            fits: true
            font.bold: true
            color: root.screen.canConfirm ? Theme.ink : Theme.crimson
        }
        InkButton {
            objectName: "trade.confirm"
            enabled: root.screen.canConfirm
            text: root.screen.isSelling ? "出售" : "购买"
            primary: true
            onTapped: root.screen.maimaiconfirm()
        }
    }
}
