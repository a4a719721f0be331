import QtQuick
import liunian
import ui

Item {
    id: root

    required property var screen
    readonly property int serial: screen.serial
    // How far the lines rise as they fade: they are read on their way, so the way is kept clear too.
    readonly property real rise: 180

    // The notice rests where it covers none of what the screens beneath mark to keep clear: what it may report, their
    // headings and labels, whatever can be tapped. It waits behind the loading picture.
    NoticePlace {
        id: place

        notice: toast
        rise: root.rise
        wide: Qt.size(Math.min(900, Math.max(360, measured.widest + 80)), measured.height + 56)
        narrow: narrowLines.isWorth ? Qt.size(narrowLines.width + 80, narrowLines.height + 56) : Qt.size(0, 0)
        // The lines stay clear of the status bar.
        ceiling: Theme.topBar + 20
        // With nothing in their way, they rest a third of the way down.
        usualY: root.height * 0.34 - toast.height / 2
        lift: toast.lift
        age: toast.age
        isShown: toast.visible
        onIsHeldBackChanged: if (!isHeldBack) root.placeSoon()
    }

    // The place is found once what the lines are about has been laid out: the lines are posted in the same turn as
    // the change that they tell of.
    property bool isPlaced: false
    function placeSoon() {
        isPlaced = false
        placing.restart()
    }

    z: Theme.toastLayer
    onSerialChanged: placeSoon()
    Component.onCompleted: if (screen.lines.length > 0) placeSoon()

    // A pause of the animations, not a timer, so that it runs on the window's clock.
    SequentialAnimation {
        id: placing

        PauseAnimation { duration: 50 }
        ScriptAction {
            script: {
                place.place()
                root.isPlaced = true
                rising.restart()
            }
        }
    }

    // The lines laid out as they would stand in each form, unseen: all on one line each, and narrow, the long ones
    // wrapped at about the length of the others, else at six tenths of their own.
    Column {
        id: measured

        readonly property real widest: widths[0] ?? 0
        readonly property var widths: {
            const widths = []
            for (let index = 0; index < children.length; ++index)
                if (children[index].implicitWidth > 0)
                    widths.push(children[index].implicitWidth)
            return widths.sort((a, b) => b - a)
        }

        opacity: 0
        width: Math.min(820, widest)
        spacing: 6

        Repeater {
            model: root.screen.lines

            Label { required property var modelData; width: parent.width; markup: modelData.text; size: 42 }
        }
    }
    Column {
        id: narrowLines

        readonly property bool isWorth: width < measured.width - 60
        opacity: 0
        width: Math.max(280, measured.widths[1] ?? 0, measured.widest * 0.6)
        spacing: 6

        Repeater {
            model: root.screen.lines

            Label {
                required property var modelData
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                markup: modelData.text
                size: 42
            }
        }
    }

    Rectangle {
        id: toast

        objectName: "toast"
        property real lift: 0
        property real age: 0
        // Where it rests; when something comes into its way while it is up, it glides aside.
        property real restX: place.restX
        property real restY: place.restY

        Behavior on restX { enabled: toast.visible; NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behavior on restY { enabled: toast.visible; NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

        x: restX
        y: restY - (place.rises ? lift : place.stillLift)
        // As wide as its longest line, so that it finds room beside what it must not cover, or narrow.
        width: place.isNarrow ? place.narrow.width : place.wide.width
        height: place.isNarrow ? place.narrow.height : place.wide.height
        radius: 12
        visible: root.screen.lines.length > 0 && !place.isHeldBack && root.isPlaced
        // Pale, because the lines carry the same colours as text on the pages.
        color: Theme.paperLight
        border { color: Theme.ink; width: 4 }

        Rectangle {
            anchors { fill: parent; margins: 11 }
            radius: 6
            color: "transparent"
            border { color: Theme.gold; width: 2 }
        }

        Column {
            id: lines

            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 6

            Repeater {
                model: root.screen.lines

                Label {
                    required property var modelData

                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    markup: modelData.text
                    size: 42
                    color: ({ GOOD: Theme.jadeDeep, BAD: Theme.crimson })[modelData.tone] ?? Theme.ink
                }
            }
        }
    }

    ParallelAnimation {
        id: rising

        NumberAnimation { target: toast; property: "age"; from: 0; to: 1; duration: root.screen.seconds * 1000 }
        NumberAnimation { target: toast; property: "lift"; from: 0; to: root.rise; duration: root.screen.seconds * 1000 }
        SequentialAnimation {
            NumberAnimation { target: toast; property: "scale"; from: 0.95; to: 1.05; duration: 140 }
            NumberAnimation { target: toast; property: "scale"; to: 1; duration: 260 }
        }
        NumberAnimation {
            target: toast
            property: "opacity"
            from: 1
            to: 0
            duration: root.screen.seconds * 1000
            easing.type: Easing.InExpo
        }
    }
}
