import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen
    readonly property var piece: screen.piece
    readonly property bool hasPiece: piece.cell !== undefined

    title: "铭刻"
    backdrop: "Scenery/forge"
    tools: HelpButton { onTapped: root.screen.showHelp() }
    actions: [
        InkButton { visible: root.hasPiece; text: "选择铭纹"; onTapped: root.screen.showMingWenWindow() },
        InkButton {
            objectName: "engrave.start"
            width: 320
            visible: root.hasPiece
            enabled: root.screen.canEngrave
            text: "铭刻"
            primary: true
            onTapped: root.screen.mingKe()
        }
    ]

    Item { Layout.fillHeight: true }
    Panel {
        Layout.fillWidth: true
        implicitHeight: invitation.height + 100
        visible: !root.hasPiece

        ColumnLayout {
            id: invitation

            anchors.centerIn: parent
            spacing: 30

            Picture {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 200
                implicitHeight: 200
                path: "Icon/nav/engrave"
            }
            Label {
                horizontalAlignment: Text.AlignHCenter
                markup: "神兵宝甲，当有其名。\n取一件五阶装备，以玉石为引，刻下铭纹。"
                lineHeight: 1.25
            }
            InkButton {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 440
                text: "选择装备"
                primary: true
                onTapped: root.screen.showZhuangBeiWindow()
            }
        }
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: workbench.height + 50
        visible: root.hasPiece
        color: Theme.paperLight

        ColumnLayout {
            id: workbench

            x: 36
            y: 36
            width: parent.width - 72
            spacing: Theme.gap

            RowLayout {
                spacing: 24

                ItemCell {
                    cell: root.piece.cell
                    showsName: false
                    frameSize: 180
                    onTapped: root.screen.showZhuangBeiWindow()
                }
                ColumnLayout {
                    Label { markup: "题名（二至七字）"; size: Theme.small; color: Theme.inkSoft }
                    InkField {
                        objectName: "engrave.name"
                        Layout.fillWidth: true
                        text: root.screen.name
                        onEdited: root.screen.setName(text)
                    }
                }
                IconButton { icon: "Icon/nav/swap"; text: "更换"; onTapped: root.screen.showZhuangBeiWindow() }
            }
            Divider { Layout.fillWidth: true }
            RowLayout {
                spacing: 16

                Label {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 300
                    markup: root.piece.forged ?? ""
                    size: 36
                }
                Label {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    markup: root.piece.engraving || "尚无铭纹"
                    size: 36
                    fits: true
                    color: Theme.inkSoft
                }
            }
            Section { text: "所需材料" }
            MaterialRow {
                Layout.alignment: Qt.AlignHCenter
                spacing: 40
                materials: root.screen.materials
                onPicked: root.screen.showMingWenWindow()
            }
        }
    }
}
