import QtQuick
import QtQuick.Layouts
import liunian
import ui
import "../../screens/shell"

Item {
    id: root

    required property var screen

    Backdrop { path: "Ui/paper" }

    StartFrame {
        anchors.fill: parent
        visible: root.screen.pages.count === 0
        screen: root.screen
        title: "开发工具"
        veil: 0

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            markup: "改动只在内存中，返回标题即还原，不涉及存档。"
            color: Theme.inkSoft
        }
        ButtonGrid { labels: root.screen.tools; rowHeight: 170; onChosen: index => root.screen.openTool(index) }
        Item { Layout.fillHeight: true }
    }

    StackHost { stack: root.screen.pages }
}
