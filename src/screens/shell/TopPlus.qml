import QtQuick
import ui

// Says that a figure of the bar can be topped up.
Rectangle {
    width: 42
    height: 42
    radius: 21
    color: Theme.gold

    Rectangle { anchors.centerIn: parent; width: 22; height: 4; color: Theme.paperLight }
    Rectangle { anchors.centerIn: parent; width: 4; height: 22; color: Theme.paperLight }
}
