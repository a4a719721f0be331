import QtQuick
import QtQuick.Layouts
import ui

// Keeps one aspect of the art through the next improvement.
InkButton {
    required property var screen
    required property var invention
    required property int aspect

    objectName: "seclusion.lock" + aspect
    Layout.preferredWidth: 280
    selected: invention.locks[aspect]
    text: selected ? "已锁定" : "锁定"
    onTapped: screen.suoding(aspect)
}
