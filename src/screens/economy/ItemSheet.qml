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

            Row {
                Label {
                    width: needs.visible ? root.width - 480 : root.width - 70
                    markup: root.detail.desc ?? ""
                    size: 36
                }
                Label { id: needs; leftPadding: 20; visible: markup !== ""; markup: root.detail.needs ?? ""; size: 36 }
            }
        }
    }
}
