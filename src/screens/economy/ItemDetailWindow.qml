import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen
    readonly property var detail: screen.detail

    title: "物品"
    onDismissed: screen.dismiss()
    actions: InkButton {
        objectName: "item.action"
        width: 440
        height: visible ? implicitHeight : 0
        visible: root.screen.buttonName !== ""
        text: root.screen.buttonName
        primary: true
        onTapped: root.screen.shiyong()
    }

    ItemHeading { Layout.leftMargin: 20; detail: root.detail; frameSize: 190 }
    Divider { Layout.fillWidth: true }
    InkScroll {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: 24
        Layout.preferredHeight: contentHeight
        spacing: 44

        Label { Layout.fillWidth: true; markup: root.detail.desc }
        Label { Layout.fillWidth: true; visible: markup !== ""; markup: root.detail.needs }
    }
}
