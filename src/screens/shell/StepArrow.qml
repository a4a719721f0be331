import QtQuick
import ui

// Steps through the choices of one part of the new hero; held, it keeps stepping.
Tap {
    property alias rotated: mark.rotation

    width: 120
    height: parent.height
    repeats: true

    Picture { id: mark; anchors.centerIn: parent; width: 64; height: 64; path: "Icon/nav/back" }
}
