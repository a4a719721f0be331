import QtQuick

// A button with a word on it: `primary` for the one main action of a screen, `quiet` for one without a frame.
Tap {
    id: root

    property string text
    property string icon
    property int size: 42
    property bool primary: false
    property bool quiet: false
    property bool selected: false
    property bool wraps: false
    property bool alert: false
    // A main action that cannot be taken now is plain paper with faded ink, not a faint wash of cinnabar.
    readonly property bool isSpent: primary && !enabled
    readonly property bool isFilled: (primary || selected) && !isSpent
    readonly property color face: isSpent ? Theme.paperDark : primary ? Theme.cinnabar : selected ? Theme.ink : Theme.paper

    dimsWhenDisabled: !isSpent
    implicitWidth: Math.max(240, Theme.plain(text).length * size + 80 + (icon !== "" ? 60 : 0))
    implicitHeight: Math.max(Theme.tap, wraps ? label.implicitHeight + 36 : 0)

    Rectangle {
        anchors.fill: parent
        visible: !root.quiet
        radius: 10
        color: root.down ? Qt.darker(root.face, 1.12) : root.hovered ? Qt.lighter(root.face, 1.04) : root.face
        border { color: root.isSpent ? Theme.inkSoft : root.primary ? Qt.darker(Theme.cinnabar, 1.35) : Theme.ink; width: 3 }

        Rectangle {
            anchors { fill: parent; margins: 8 }
            radius: 5
            color: "transparent"
            border { color: Qt.alpha(root.isFilled ? Theme.paper : Theme.gold, 0.55); width: 2 }
        }
    }

    Picture {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        path: root.icon
    }

    Label {
        id: label

        x: root.icon !== "" ? 86 : 22
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 22
        horizontalAlignment: Text.AlignHCenter
        markup: root.text
        size: root.quiet ? Theme.body : root.size
        fits: !root.wraps
        color: root.isFilled ? Theme.paperLight : root.quiet || root.isSpent ? Theme.inkSoft : Theme.ink
        font.underline: root.quiet
    }

    RedDot { visible: root.alert }
}
