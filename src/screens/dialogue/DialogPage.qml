import QtQuick
import liunian
import ui

Item {
    id: root

    required property var screen
    readonly property var speaker: screen.speaker
    readonly property var choices: screen.choices
    // The entries of quests and affairs, marked out, lead a speaker's menu in rows of their own. They come and go, and
    // the standing choices beneath keep their places: the menu grows upwards from the foot of the screen.
    readonly property int entries: {
        const first = choices.findIndex(choice => !choice.startsWith("[em6]"))
        return first < 0 ? 0 : first
    }
    readonly property var standing: choices.slice(entries)
    readonly property bool areShort: standing.every(choice => Theme.plain(choice).length <= 10)
    // Many short choices stand in two columns, and a speaker's menu keeps them when it comes back shorter, even in a later
    // talk, so that a choice does not jump to another place under the finger. Only that menu does: a question with
    // choices of its own, the speaker's or nobody's, always lays them out alike.
    property string twoColumnsFor
    property var twoColumnChoices: []
    readonly property bool isMenuInTwoColumns: standing.length > 1 && twoColumnsFor === speaker.name
                                               && standing.every(choice => twoColumnChoices.includes(choice))
    readonly property int columns: areShort && (standing.length > 4 || isMenuInTwoColumns) ? 2 : 1

    z: Theme.dialogueLayer
    visible: screen.isShown
    onChoicesChanged: {
        if (standing.length > 4 && areShort) {
            if (twoColumnsFor !== speaker.name)
                twoColumnChoices = []
            twoColumnsFor = speaker.name
            twoColumnChoices = twoColumnChoices.concat(standing.filter(choice => !twoColumnChoices.includes(choice)))
        }
        menu.contentY = 0
        settling.restart()
    }

    Backdrop { visible: path !== ""; path: root.screen.scenery; KeepClear.mark: KeepClear.Hides }

    Rectangle {
        anchors.fill: parent
        // A page is dimmed to keep it from distracting; scenery is there to be seen.
        opacity: root.screen.scenery !== "" ? 0.5 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.08) }
            GradientStop { position: 0.45; color: Qt.alpha(Theme.night, 0.25) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.75) }
        }
    }

    MouseArea { objectName: "dialogue.advance"; anchors.fill: parent; onClicked: root.screen.advance() }

    Picture {
        // A card of the odds across the sheet would hide the speaker's mouth and chin: the figure stands on it instead.
        readonly property Item base: card.visible && card.isList ? card : sheet
        readonly property int sunk: base === sheet ? 6 : 60

        x: root.speaker.isHero ? parent.width - width - 30 : 30
        anchors { bottom: base.top; bottomMargin: -sunk }
        width: Math.min(640, base.y + sunk - 26)
        height: width
        path: root.speaker.portrait

        FaceArea { visible: parent.path !== "" }
    }

    Panel {
        id: sheet

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: menu.y + menu.height + (root.choices.length > 0 ? 36 : 60)
        color: Theme.paperLight

        Label {
            id: line

            x: 52
            y: root.speaker.name !== "" ? 76 : 48
            width: parent.width - 2 * x
            markup: root.screen.text
            size: 44
            color: root.speaker.name !== "" ? Theme.ink : Theme.inkSoft
        }

        Flickable {
            id: menu

            x: 36
            y: line.y + (root.choices.length === 0 ? Math.max(line.height, 230) : line.markup === "" ? 0 : line.height + 24)
            width: parent.width - 2 * x
            height: Math.min(contentHeight, root.height - y - 420)
            contentHeight: grid.height
            interactive: contentHeight > height
            clip: true

            Flow {
                id: grid

                width: menu.width
                spacing: 14
                enabled: !settling.running

                Repeater {
                    model: root.choices

                    InkButton {
                        required property string modelData
                        required property int index

                        objectName: "dialogue.choice" + index
                        // An entry, and a last choice that would stand alone in its row, fill the row.
                        width: index < root.entries || root.columns === 1
                               || ((index - root.entries) % 2 === 0 && index === root.choices.length - 1)
                               ? menu.width : Math.floor((menu.width - grid.spacing) / 2)
                        text: modelData
                        wraps: true
                        dimsWhenDisabled: false
                        onTapped: root.screen.choose(index)
                    }
                }
            }
        }

        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: 42 }
            width: 22
            height: 22
            rotation: 45
            color: Theme.cinnabar
            visible: root.choices.length === 0
        }
    }

    Rectangle {
        id: nameplate

        x: root.speaker.isHero ? parent.width - width - 64 : 64
        anchors.verticalCenter: sheet.top
        width: Math.max(240, name.implicitWidth + 80)
        height: 88
        radius: 8
        visible: root.speaker.name !== ""
        color: Theme.paper
        border { color: Theme.ink; width: 3 }

        Rectangle { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 8; height: 52; color: Theme.cinnabar }
        Label {
            id: name

            anchors.centerIn: parent
            markup: root.speaker.name
            size: Theme.large
            color: Qt.darker(root.speaker.color, 1.4)
            font.bold: true
        }
    }

    // How strong the speaker would be in a fight, beside the hero's own power.
    Rectangle {
        id: card

        objectName: "dialogue.strength"
        // A card of several lines, one for each way of a choice of sides, stands above the name across the sheet.
        readonly property bool isList: root.speaker.strength.includes("\n")

        // Otherwise it is centred on the sheet's edge beside the name.
        anchors {
            left: isList ? sheet.left : nameplate.right
            leftMargin: isList ? 24 : 16
            bottom: !isList ? sheet.top : detail.visible ? detail.top : nameplate.top
            bottomMargin: isList ? 12 : -32
        }
        // A long card, of seven against seven, shrinks its words to the room beside the name.
        width: isList ? sheet.width - 48
                      : Math.min(natural.implicitWidth + 48, parent.width - nameplate.x - nameplate.width - 16 - 24)
        height: Math.max(64, strength.contentHeight + 24)
        radius: 32
        visible: root.speaker.strength !== "" && root.speaker.name !== "" && !root.speaker.isHero
        color: Theme.paper
        border { color: root.speaker.isStronger ? Theme.crimson : Theme.jade; width: 3 }

        // The words at their full size, measured apart from the label that shrinks them, whose width is the card's.
        Label {
            id: natural

            visible: false
            wrapMode: Text.NoWrap
            markup: root.speaker.strength
        }
        Label {
            id: strength

            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: parent.isList ? Text.AlignLeft : Text.AlignHCenter
            fits: true
            markup: root.speaker.strength
            color: root.speaker.isStronger ? Theme.crimson : Theme.jade
        }
    }

    InkButton {
        id: detail

        anchors { right: sheet.right; rightMargin: 36; bottom: sheet.top; bottomMargin: 16 }
        width: 230
        visible: root.speaker.hasDetail
        icon: "Icon/nav/search"
        text: "详情"
        onTapped: root.screen.showNPCDetail()
    }

    // The second half of a double tap must not land on the choice that has just appeared.
    Timer { id: settling; interval: 220 }
}
