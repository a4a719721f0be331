import QtQuick
import ui

// One attribute of the hero, its name in bold.
Label {
    required property var attribute
    property string separator: " "

    horizontalAlignment: Text.AlignHCenter
    markup: "<b>" + attribute.name + "</b>" + separator + attribute.text
    size: 36
}
