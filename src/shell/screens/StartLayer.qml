import QtQuick
import ui

Item {
    required property var screen

    Backdrop { path: "Scenery/title" }
}
