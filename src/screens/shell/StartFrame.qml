import QtQuick
import QtQuick.Layouts
import ui

// A page of the start scene, on a veil over the title's painting. Its children form a column.
Rectangle {
    id: root

    required property var screen
    property string title
    property real veil: 0.8
    default property alias content: body.data
    property alias actions: actionRow.data

    color: Qt.alpha(Theme.paper, veil)

    MouseArea { anchors.fill: parent }
    Title { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 44; text: root.title }

    ColumnLayout {
        id: body

        anchors { fill: parent; margins: Theme.margin; topMargin: heading.y + heading.height + 16 }
        anchors.bottomMargin: Theme.bottomBar
        spacing: Theme.gap

        NumberAnimation on opacity { from: 0.2; to: 1; duration: 180 }
    }

    InkButton {
        id: back

        x: Theme.margin
        y: parent.height - (Theme.bottomBar + height) / 2
        width: Theme.backButton
        icon: "Icon/nav/back"
        text: "返回"
        onTapped: root.screen.back()
    }
    Row {
        id: actionRow

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: back.verticalCenter }
        spacing: Theme.gap
    }
}
