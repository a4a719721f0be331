import QtQuick

// Marks its parent's top right corner: there is something new here.
Rectangle {
    anchors { right: parent.right; top: parent.top; margins: -4 }
    width: 32
    height: 32
    radius: 16
    color: Theme.cinnabar
    border { color: Theme.paperLight; width: 4 }
}
