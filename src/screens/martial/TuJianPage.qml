import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen

    title: "武学图鉴"
    tools: Tabs {
        objectName: "book.tab"
        width: 480
        labels: ["门派", "风格"]
        current: root.screen.showsStyles ? 1 : 0
        onChosen: index => root.screen.showStyles(index === 1)
    }

    InkGrid {
        id: badges

        Layout.fillWidth: true
        Layout.preferredHeight: Math.ceil(count / columns) * cellHeight
        columns: root.screen.showsStyles ? 7 : 5
        cellHeight: 146
        interactive: false
        rows: root.screen.chains
        delegate: Tap {
            id: badge

            required property var row
            required property int index

            objectName: "book.chain" + index
            width: badges.cellWidth
            height: badges.cellHeight
            onTapped: root.screen.showLiansuoInfo(index)

            Panel { anchors.fill: parent; visible: badge.index === root.screen.selected; selected: true }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 92; height: 92; path: badge.row.picture }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 98; markup: badge.row.name; size: Theme.small }
        }
    }

    LianSuoLevels { Layout.fillWidth: true; chain: root.screen.chain }

    InkGrid {
        id: books

        Layout.fillWidth: true
        Layout.fillHeight: true
        cellHeight: 226
        rows: root.screen.arts
        emptyText: "江湖上还没有这一路的武功。"
        delegate: Tap {
            id: book

            required property var row
            required property int index

            objectName: "book.art" + index
            width: books.cellWidth
            height: books.cellHeight
            onTapped: root.screen.showWuGongDetail(index)

            WuGongIcon { anchors.centerIn: parent; art: book.row }
        }
    }
}
