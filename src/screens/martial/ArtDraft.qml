import QtQuick
import QtQuick.Layouts
import ui

// Seclusion while an art is being thought out: its weapon, its four pools of points, and its name.
ColumnLayout {
    id: root

    required property var screen
    required property var draft

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Picture { Layout.preferredWidth: 170; Layout.preferredHeight: 170; path: root.draft.picture }
        Label { Layout.fillWidth: true; markup: root.draft.kind; size: 72 }
        InkButton { text: "更换兵器"; onTapped: root.screen.changgeBingQi() }
    }

    Section { text: root.draft.free }
    Repeater {
        model: ["意", "气", "形", "神"]

        RowLayout {
            id: pool

            required property string modelData
            required property int index
            readonly property int points: root.draft.points[index]

            spacing: Theme.gap

            Seal { text: pool.modelData; size: 56; color: Theme.ink }
            Bar { Layout.fillWidth: true; Layout.preferredHeight: 28; value: pool.points / 10; color: Theme.gold }
            InkButton { objectName: "seclusion.less" + pool.index; repeats: true; Layout.preferredWidth: Theme.tap; text: "－"; onTapped: root.screen.takePoint(pool.index) }
            Label { Layout.preferredWidth: 70; horizontalAlignment: Text.AlignHCenter; markup: pool.points; size: Theme.heading }
            InkButton { objectName: "seclusion.more" + pool.index; repeats: true; Layout.preferredWidth: Theme.tap; text: "＋"; onTapped: root.screen.addPoint(pool.index) }
        }
    }
    Label { markup: "四者配比不同，悟出的武功便不同。"; size: Theme.small; color: Theme.inkSoft }

    Section { text: "名号" }
    ArtNameField { screen: root.screen }
}
