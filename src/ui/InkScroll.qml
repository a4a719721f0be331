import QtQuick
import QtQuick.Layouts

// A column of its children that scrolls when they do not fit.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing

    contentHeight: column.implicitHeight
    interactive: contentHeight > height
    clip: true

    ColumnLayout {
        id: column

        width: root.width - 12
        spacing: Theme.gap
    }
    ScrollMark { view: root }
}
