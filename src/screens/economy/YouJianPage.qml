import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen
    readonly property var letter: screen.letter

    title: "信箱"
    tools: Label { rightPadding: 12; markup: "未读：" + root.screen.unread; size: 42 }
    actions: [
        InkButton { enabled: list.count > root.screen.unread; text: "删除已读"; onTapped: root.screen.deleteAll() },
        InkButton { enabled: root.screen.unread > 0; text: "全部领取"; primary: true; onTapped: root.screen.getAll() }
    ]

    InkList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: !sheet.visible
        Layout.preferredHeight: Math.min(count * (160 + spacing), 600)
        rows: root.screen.rows
        emptyText: "雁字不来，暂无书信"

        delegate: Tap {
            id: mail

            required property var row
            required property int index

            objectName: "mail" + index
            width: ListView.view.width
            height: 160
            onTapped: root.screen.selectMail(index)

            Panel {
                anchors.fill: parent
                selected: mail.row.isOpen
                color: mail.row.isCollected ? Theme.paperDark : Theme.paperLight
            }
            RowLayout {
                anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                spacing: Theme.gap

                Picture {
                    implicitWidth: 104
                    implicitHeight: 104
                    path: "Icon/nav/mail"

                    RedDot { visible: !mail.row.isCollected }
                }
                ColumnLayout {
                    spacing: 4

                    Label { Layout.fillWidth: true; markup: mail.row.title; size: 42; fits: true; font.bold: true }
                    Label {
                        Layout.fillWidth: true
                        markup: mail.row.desc
                        size: Theme.small
                        color: Theme.inkSoft
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                InkButton {
                    implicitWidth: 170
                    visible: mail.row.canCollect
                    text: "领取"
                    onTapped: root.screen.getMail(mail.index)
                }
                InkButton {
                    implicitWidth: 170
                    visible: mail.row.isCollected
                    text: "删除"
                    onTapped: root.screen.deleteMail(mail.index)
                }
            }
        }
    }
    Panel {
        id: sheet

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.letter.title !== undefined

        ColumnLayout {
            anchors { fill: parent; margins: 44; bottomMargin: 16 }
            spacing: Theme.gap

            Label { Layout.alignment: Qt.AlignHCenter; markup: root.letter.title ?? ""; size: 50; font.bold: true }
            Divider { Layout.fillWidth: true }
            InkScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label { Layout.fillWidth: true; markup: root.letter.desc ?? ""; lineHeight: 1.3 }
            }
            RowLayout {
                visible: attachments.count > 0

                Label { Layout.bottomMargin: 50; markup: "物品：" }
                Repeater {
                    id: attachments

                    model: root.letter.items ?? []

                    ItemCell {
                        required property var modelData

                        cell: modelData
                        enabled: false
                    }
                }
            }
        }
    }
}
