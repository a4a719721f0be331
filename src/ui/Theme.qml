pragma Singleton
import QtQuick
import liunian

// The look of the game: a hand scroll in ink and light colour, on a canvas 1080 wide and at least 1920 high.
QtObject {
    readonly property color paper: "#efe6d2"
    readonly property color paperLight: "#f9f4e7"
    readonly property color paperDark: "#e0d3b6"
    readonly property color ink: "#2d3b3f"
    readonly property color inkSoft: "#5c6868"
    readonly property color inkFaint: "#a6a795"
    readonly property color night: "#161e21"
    readonly property color cinnabar: "#b5482f" // The one main action of a screen.
    readonly property color crimson: "#a0373a" // Losses and unmet needs.
    readonly property color jade: "#578454" // Gains.
    readonly property color jadeDeep: "#3b6b3c"
    readonly property color gold: "#a48a45"
    readonly property color indigo: "#41688c"
    readonly property color wood: "#5a4030"

    readonly property string font: "Liunian Numerals"
    readonly property int small: 32 // Captions only.
    readonly property int body: 38
    readonly property int large: 46
    readonly property int heading: 58

    readonly property int margin: 36
    readonly property int gap: 20
    readonly property int tap: 110

    // What the main scene's frame covers of a page.
    readonly property int topBar: 170
    readonly property int bottomBar: 180
    readonly property int backButton: 230

    // The order of the overlays.
    readonly property int dialogueLayer: 10
    readonly property int tutorialLayer: 20
    readonly property int coverLayer: 30
    readonly property int toastLayer: 40

    function plain(markup: string): string {
        return App.toPlainText(markup)
    }
}
