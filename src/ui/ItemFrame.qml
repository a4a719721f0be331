import QtQuick

// The square in which an item or an art is shown: the frame of its grade (0 to 4, or -1 when empty), its picture, a count.
Item {
    id: root

    property int grade: -1
    property string icon
    property string count
    property bool selected: false

    implicitWidth: 150
    implicitHeight: 150

    Picture { anchors.fill: parent; path: "Ui/grade_" + (root.grade < 0 ? "empty" : Math.min(root.grade, 4)) }
    Picture { anchors { fill: parent; margins: root.width * 0.09 } path: root.icon }
    // Marks that most frames lack are made only when they show: a grid has dozens of frames.
    Loader {
        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
        active: root.count !== ""

        sourceComponent: Rectangle {
            width: countLabel.implicitWidth + 18
            height: 40
            radius: 8
            color: Qt.alpha(Theme.paperLight, 0.92)

            Label { id: countLabel; anchors.centerIn: parent; markup: root.count; size: Theme.small; font.bold: true }
        }
    }
    Loader {
        anchors { fill: parent; margins: -3 }
        active: root.selected

        sourceComponent: Rectangle {
            radius: 12
            color: "transparent"
            border { color: Theme.cinnabar; width: 6 }
        }
    }
}
