import QtQuick

// Asks the screen for its help window.
IconButton {
    objectName: "help"
    icon: "Icon/nav/help"
    iconSize: 80
}
