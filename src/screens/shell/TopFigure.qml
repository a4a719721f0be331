import QtQuick
import ui

// A figure of the bar. While an advert is on offer, the whole of it is the button that asks for one.
Tap {
    id: figure

    property string icon
    property string text
    property bool hasPlus: false

    height: 130
    dimsWhenDisabled: false

    Row {
        y: 14
        spacing: 8

        Picture { path: figure.icon; width: 52; height: 52 }
        Label { id: words; markup: figure.text; size: 34; anchors.verticalCenter: parent.verticalCenter }
        // A long sum keeps the room for itself.
        TopPlus { visible: figure.hasPlus && words.x + words.width + width < figure.width; y: 5 }
    }
}
