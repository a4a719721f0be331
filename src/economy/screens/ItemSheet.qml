import QtQuick
import QtQuick.Layouts
import ui

// The panel beneath a list that describes the chosen item, from the map that itemDetail() makes.
Panel {
    id: root

    required property var detail
    property string prompt
    readonly property bool isFilled: detail.name !== undefined

    implicitHeight: 530

    Label { anchors.centerIn: parent; visible: !root.isFilled; markup: root.prompt; color: Theme.inkSoft }
    ColumnLayout {
        anchors { fill: parent; margins: 28 }
        visible: root.isFilled
        spacing: 14

        ItemHeading { detail: root.detail }
        InkScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Label { Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; markup: root.detail.desc ?? ""; size: 36 }
                Label {
                    Layout.alignment: Qt.AlignTop
                    Layout.rightMargin: 10
                    visible: markup !== ""
                    markup: root.detail.needs ?? ""
                    size: 36
                }
            }
        }
    }
}
