import QtQuick

// The wooden rod at either end of a scroll, a little wider than its parent.
Rectangle {
    x: -20
    width: parent.width + 40
    height: 30
    radius: 12
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.wood, 1.5) }
        GradientStop { position: 1; color: Qt.darker(Theme.wood, 1.3) }
    }

    Rectangle { x: 14; width: 6; height: parent.height; color: Theme.gold }
    Rectangle { x: parent.width - 20; width: 6; height: parent.height; color: Theme.gold }
}
