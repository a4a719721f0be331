import QtQuick
import ui

// The first showing of a Chinese character costs a good part of a frame, so a move's name would stall the very blow
// that it announces. Placed behind something opaque, this shows the characters beforehand, one at a time.
Text {
    id: root

    required property string characters
    property int shown: 0

    text: characters.slice(0, shown)
    font.family: Theme.font

    Timer { interval: 16; repeat: true; running: root.shown < root.characters.length; onTriggered: ++root.shown }
}
