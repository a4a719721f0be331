import QtQuick
import QtQuick.Layouts

// A page of the main scene. Its children form a column between the title and the foot; `actions` stand to the right of
// the back button, and `tools` to the right of the title.
Item {
    id: root

    property string title
    // Plain paper if empty.
    property string backdrop
    // Leaves only the backdrop and the title, for a conversation to be played against.
    property bool isCleared: false
    default property alias content: body.data
    property alias actions: actionRow.data
    property alias tools: toolRow.data

    // A landscape takes longer to paint than the rest of a page, which should not wait for it.
    Backdrop { path: root.backdrop; asynchronous: true }

    Title { id: heading; objectName: "page.title"; x: 16; y: Theme.topBar + 4; visible: root.title !== ""; text: root.title; size: 52 }

    Row {
        id: toolRow

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: heading.verticalCenter }
        spacing: Theme.gap
    }

    ColumnLayout {
        id: body

        property real arrival

        anchors {
            fill: parent
            margins: Theme.margin
            topMargin: Theme.topBar + (heading.visible ? heading.height + 16 : 12)
            bottomMargin: Theme.bottomBar
        }
        spacing: Theme.gap
        opacity: root.isCleared ? 0 : arrival

        NumberAnimation on arrival { from: 0.2; to: 1; duration: 140 }
    }

    Row {
        id: actionRow

        anchors { right: parent.right; rightMargin: Theme.margin }
        y: parent.height - (Theme.bottomBar + height) / 2
        spacing: Theme.gap
    }
}
