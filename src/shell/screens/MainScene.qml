import QtQuick
import liunian
import ui

Item {
    id: root

    required property var screen

    Backdrop { path: "Ui/paper" }
    StackHost { stack: root.screen.pages }
    ScreenView { anchors.fill: parent; screen: root.screen.top }
    ScreenView { anchors.fill: parent; screen: root.screen.middle }
}
