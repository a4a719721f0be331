import QtQuick
import liunian
import ui

// The nine levels of a known art: those reached, those its manuals allow, and a mark at the end of each volume.
LevelBar {
    id: root

    reached: Theme.jade
    unreached: Qt.alpha(Theme.ink, 0.16)
    markReached: Theme.jadeDeep
    markUnreached: Theme.paperDark
    numeralReached: Theme.paperLight
    numeralUnreached: Theme.inkSoft
    font { family: Theme.font; pixelSize: 28; hintingPreference: Font.PreferNoHinting }
    onLevelChanged: if (fade < 1) fading.restart()

    NumberAnimation { id: fading; target: root; property: "fade"; from: 0; to: 1; duration: 250 }
}
