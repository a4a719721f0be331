import QtQuick
import liunian

// A recycling list of `rows` that keeps its place when they change. Its delegate declares `required property var row`
// and, if it needs it, `required property int index`.
ListView {
    id: root

    property alias rows: rowModel.rows
    property string emptyText

    spacing: 14
    clip: true
    reuseItems: true
    model: RowModel { id: rowModel }

    ScrollMark { view: root }
    Loader {
        parent: root
        anchors.centerIn: parent
        active: root.count === 0 && root.emptyText !== ""
        sourceComponent: EmptyState { text: root.emptyText }
    }
}
