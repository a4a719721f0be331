import QtQuick
import QtQuick.Layouts
import ui

// A button of the options, as wide as the others of its row.
InkButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
