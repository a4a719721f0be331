import QtQuick
import QtQuick.Layouts

// A modal window: a hanging scroll over the dimmed scene. Its children form a column, and `actions` a row beneath it.
// It is as high as they need; with `tall` it is as high as a short screen, and children may fill its height.
Item {
    id: root

    property string title
    property bool tall: false
    // With `hangs` its top stays under the status bar while its height follows what it holds, so that its tabs do not
    // move under the finger.
    property bool hangs: false
    // Whether the cross and a tap beside the window dismiss it.
    property bool dismissable: true
    // The point out of which the window grows. Without one it pops up where it is.
    property var source
    default property alias content: body.data
    property alias actions: actionRow.data

    signal dismissed

    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.night, 0.62) }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (root.dismissable && !opening.running) root.dismissed()
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: sheet

        readonly property int head: root.title !== "" || root.dismissable ? 164 : 56
        readonly property int foot: actionRow.height > 0 ? actionRow.height + 84 : 52
        readonly property int topEdge: root.hangs ? Theme.topBar + 60 : 75

        x: (root.width - width) / 2
        y: root.hangs ? topEdge : (root.height - height) / 2
        width: 1000
        height: Math.min(root.height - topEdge - 75, root.tall ? 1860 : head + body.implicitHeight + foot)
        color: Theme.paper

        transform: Scale {
            origin.x: root.source ? root.source.x - sheet.x : sheet.width / 2
            origin.y: root.source ? root.source.y - sheet.y : sheet.height / 2
            yScale: xScale

            NumberAnimation on xScale {
                id: opening

                from: root.source ? 0 : 0.94
                to: 1
                duration: root.source ? 300 : 200
                easing.type: Easing.OutCubic
            }
        }

        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors { fill: parent; margins: 16; topMargin: 24; bottomMargin: 24 }
            color: Qt.alpha(Theme.paperLight, 0.6)
            border { color: Qt.alpha(Theme.gold, 0.7); width: 2 }

            Picture { x: 4; y: 4; width: 80; height: 80; path: "Ui/corner" }
            Picture { x: parent.width - 84; y: parent.height - 84; width: 80; height: 80; path: "Ui/corner"; rotation: 180 }
        }
        Roller { y: -18 }
        Roller { y: parent.height - 12 }

        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 36; visible: text !== ""; text: root.title; size: 52 }
        IconButton {
            objectName: "window.close"
            anchors { right: parent.right; rightMargin: 22 }
            y: 32
            visible: root.dismissable
            icon: "Icon/nav/close"
            iconSize: 76
            onTapped: root.dismissed()
        }

        ColumnLayout {
            id: body

            anchors { fill: parent; margins: 48; topMargin: sheet.head; bottomMargin: sheet.foot }
            spacing: Theme.gap
        }

        Row {
            id: actionRow

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 52 }
            spacing: 28
        }
    }
}
