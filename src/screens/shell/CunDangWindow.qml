import QtQuick
import QtQuick.Layouts
import ui

StartFrame {
    id: root

    title: "选择存档"
    veil: 0.7

    Tabs {
        Layout.fillWidth: true
        labels: ["人生剧", "侠客传"]
        current: root.screen.isNormalMode ? 0 : 1
        onChosen: index => root.screen.showMode(index === 0)
    }
    InkList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 30
        spacing: 40
        rows: root.screen.entries
        emptyText: root.screen.lockHint
        interactive: contentHeight > height

        delegate: CunDangOption {
            width: ListView.view.width
            onTapped: root.screen.play(index)
            onDeleted: root.screen.DeleteCunDang(index)
        }
    }
}
