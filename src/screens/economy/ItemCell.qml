import QtQuick
import ui

// An item in its frame with its name beneath, from the map that itemCell() makes.
Tap {
    id: root

    property var cell: ({})
    property bool selected: false
    property bool showsName: true
    property int frameSize: 150

    implicitWidth: showsName ? frameSize + 30 : frameSize
    implicitHeight: showsName ? frameSize + 86 : frameSize
    dimsWhenDisabled: false

    // Marks that most cells lack are made only when they show: a grid has dozens of cells.
    Loader {
        anchors.fill: parent
        active: root.selected

        sourceComponent: Rectangle { radius: 12; color: Qt.alpha(Theme.cinnabar, 0.2) }
    }
    ItemFrame {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.showsName ? 10 : 0
        width: root.frameSize
        height: root.frameSize
        grade: root.cell?.grade ?? -1
        icon: root.cell?.icon ?? ""
        count: root.cell?.count ?? ""
        selected: root.selected

        Loader {
            anchors.fill: parent
            active: root.cell?.alert ?? false

            sourceComponent: Item { RedDot {} }
        }
        Loader {
            id: trendMark

            readonly property int trend: root.cell?.trend ?? 0

            x: 10
            y: 4
            active: trend !== 0

            sourceComponent: Label {
                markup: "▲"
                rotation: trendMark.trend < 0 ? 180 : 0
                color: trendMark.trend > 0 ? Theme.cinnabar : Theme.jade
                style: Text.Outline
                styleColor: Theme.paperLight
            }
        }
    }
    // Clear of the names beside it. A long name of a volume breaks after its dot rather than shrink past reading.
    Label {
        readonly property string name: root.cell?.name ?? ""
        readonly property bool breaks: name.replace(/<[^>]*>/g, "").length > 5 && name.includes("·")

        anchors { top: frame.bottom; topMargin: 2; bottom: parent.bottom; bottomMargin: 2 }
        x: 12
        width: parent.width - 24
        visible: root.showsName
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        markup: breaks ? name.replace("·", "·\n") : name
        size: Theme.small
        lineHeight: 0.92
        fits: true
        fontSizeMode: Text.Fit
    }
}
