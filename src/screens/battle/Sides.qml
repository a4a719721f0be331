import QtQuick
import ui

// The colour of the hero, of a teammate and of an opponent.
QtObject {
    readonly property var colours: [Qt.lighter(Theme.indigo, 1.2), Theme.jade, Theme.cinnabar]

    // The suffix that multiplies a picture by a colour.
    function tint(colour: color): string {
        return "~" + String(colour).slice(-6) + "ff"
    }
}
