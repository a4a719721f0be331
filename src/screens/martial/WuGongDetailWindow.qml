import QtQuick
import QtQuick.Layouts
import liunian
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var art: screen.art

    title: art.kind
    onDismissed: screen.dismiss()
    actions: [
        ArtAction {
            visible: root.screen.forgetText !== ""
            caption: root.screen.pillText

            InkButton {
                objectName: "art.forget"
                width: 380
                text: root.screen.forgetText
                onTapped: root.screen.yiwang()
            }
        },
        ArtAction {
            visible: root.screen.isKnown
            caption: root.screen.cost

            InkButton {
                objectName: "art.practise"
                width: 380
                repeats: true
                text: root.screen.practiseText
                primary: true
                enabled: root.screen.canPractise
                onTapped: root.screen.xiulian()
            }
        }
    ]

    BuffHint { id: hint; parent: root; z: 1 }

    // The art's name and stage, and below what practice gives: what a notice of practice reports.
    RowLayout {
        spacing: 28
        KeepClear.mark: KeepClear.Read

        WuGongIcon { Layout.preferredWidth: 240; showsName: false; art: root.art }
        ColumnLayout {
            spacing: 12

            Label { Layout.fillWidth: true; fits: true; markup: root.art.name; size: 64; color: root.art.color }
            RowLayout {
                spacing: Theme.gap

                Seal { text: root.art.grade; color: root.art.color }
                Label { markup: root.screen.jingjie }
            }
            Row {
                spacing: 18

                Repeater {
                    model: root.art.chains

                    Row {
                        id: mark

                        required property var modelData

                        spacing: 4

                        Picture { width: 64; height: 64; path: mark.modelData.picture }
                        Label { anchors.verticalCenter: parent.verticalCenter; markup: mark.modelData.name; size: Theme.small }
                    }
                }
            }
        }
    }

    Section { text: "功效" }
    Label { Layout.fillWidth: true; Layout.leftMargin: 36; markup: root.screen.details.join("\n"); lineHeight: 1.3 }
    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 36
        Layout.topMargin: -56
        Layout.bottomMargin: -20
        visible: effects.count > 0

        Label { height: Theme.tap; verticalAlignment: Text.AlignVCenter; markup: "特殊效果：" }
        Repeater {
            id: effects

            model: root.screen.states

            WuGongBuffText {
                required property var modelData
                required property int index

                objectName: "art.effect" + index
                effect: modelData
                onTapped: hint.effect = effect
            }
        }
    }

    Divider { Layout.fillWidth: true; visible: !root.screen.isKnown }
    Label { Layout.fillWidth: true; Layout.margins: 36; Layout.topMargin: 0; visible: !root.screen.isKnown; markup: root.screen.source }

    ColumnLayout {
        objectName: "art.training"
        visible: root.screen.isKnown
        spacing: Theme.gap
        KeepClear.mark: KeepClear.Words

        Section { text: "修炼" }
        RowLayout {
            Layout.leftMargin: 36
            Layout.rightMargin: 20

            Label { Layout.fillWidth: true; markup: root.art.level }
            Label { markup: "武学经验 " + root.screen.experience }
        }
        ArtLevelBar { Layout.fillWidth: true; Layout.leftMargin: 36; Layout.rightMargin: 20; level: root.art.currentlv ?? 0; limit: root.art.maxlv ?? 0 }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 36
            fits: true
            markup: root.screen.cost !== "" ? root.screen.gains.join("    ")
                  : root.art.maxlv < 9 ? "须得下一卷秘笈，方能再进一步。" : "此功已臻圆满。"
            color: root.screen.cost !== "" ? Theme.jadeDeep : Theme.inkSoft
        }
    }
}
