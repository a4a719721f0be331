import QtQuick
import liunian
import ui

Item {
    id: root

    required property var screen

    Item {
        id: page

        anchors.fill: parent

        Backdrop { path: "Ui/paper" }
        StackHost { stack: root.screen.pages }
    }
    ScreenEffect {
        anchors.fill: parent
        source: page
        shader: "soften"
        times: 2
        active: root.screen.isInConversation
    }
    ScreenView { anchors.fill: parent; screen: root.screen.top }
    ScreenView { anchors.fill: parent; screen: root.screen.middle }
}
