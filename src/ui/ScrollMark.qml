import QtQuick

// Shows, at its right edge, that a view scrolls and how far it has.
Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width
    y: view.visibleArea.yPosition * view.height
    width: 6
    height: view.visibleArea.heightRatio * view.height
    radius: 3
    color: Qt.alpha(Theme.ink, 0.35)
    visible: view.visibleArea.heightRatio < 0.999
}
