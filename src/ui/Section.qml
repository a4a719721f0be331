import QtQuick
import QtQuick.Layouts
import liunian

// The small heading of a group within a page or window.
RowLayout {
    id: root

    property string text

    Layout.fillWidth: true
    spacing: 16
    KeepClear.mark: KeepClear.Words

    Rectangle { Layout.leftMargin: 4; implicitWidth: 16; implicitHeight: 16; rotation: 45; color: Theme.cinnabar }
    Label { markup: root.text; size: 42; font.bold: true }
    Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Qt.alpha(Theme.ink, 0.25) }
}
