import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var texts: screen.texts

    title: texts.title
    tall: true
    onDismissed: screen.dismiss()
    actions: InkButton {
        objectName: "choice.action"
        width: 440
        enabled: root.screen.canAct
        text: root.texts.verb
        primary: true
        onTapped: root.screen.actionClick()
    }

    RowLayout {
        visible: root.texts.hint !== ""
        spacing: Theme.gap

        Avatar { path: root.texts.portrait }
        Label { Layout.fillWidth: true; markup: root.texts.hint; color: Theme.inkSoft }
    }
    Tabs {
        objectName: "choice.tab"
        Layout.fillWidth: true
        labels: root.screen.tabs
        current: root.screen.tab
        onChosen: index => root.screen.onToggle(index)
    }
    ItemGrid {
        id: grid

        objectName: "choice.cell"
        Layout.fillWidth: true
        Layout.fillHeight: true
        rows: root.screen.cells
        tab: root.screen.tab
        chosen: root.screen.chosen
        emptyText: root.texts.empty
        onPicked: index => root.screen.selectItem(index)
    }
    ItemSheet {
        Layout.fillWidth: true
        visible: isFilled || grid.count > 0
        detail: root.screen.detail
        prompt: "请挑选一件物品"
    }
}
