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
        compact: Qt.size(root.compactWidth + 56, root.compactHeight + 44)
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
                toast.veil = 1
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

    // The compact form, for a screen with little room: in the smallest hand that body text takes, on tighter lines, and
    // no wider than fits beside a portrait on the narrowest screen; a line shares its row with the next one where the
    // two fit side by side, so that a heading and its figures stand as a heading over two columns.
    Column {
        id: smallLines

        // Each line's width in that hand, in the order of the lines, and the height of one line.
        readonly property var widths: {
            const widths = []
            for (let index = 0; index < children.length; ++index) {
                const line = children[index]
                if (line.lineIndex !== undefined)
                    widths[line.lineIndex] = line.implicitWidth
            }
            return widths
        }
        readonly property real lineHeight: {
            let height = 0
            for (let index = 0; index < children.length; ++index)
                if (children[index].lineIndex !== undefined)
                    height = Math.max(height, children[index].implicitHeight)
            return height
        }

        opacity: 0

        Repeater {
            model: root.screen.lines

            Label {
                required property var modelData
                required property int index
                readonly property int lineIndex: index

                markup: modelData.text
                size: root.compactSize
                lineHeight: root.compactLineHeight
            }
        }
    }
    readonly property int compactSize: 36
    readonly property real compactLineHeight: 0.9
    readonly property int compactGap: 24
    readonly property int compactSpacing: 6
    // Its widest: a longer line wraps.
    readonly property int compactWidest: compactSize * 13
    // The rows of the compact form, each the indices of its one or two lines, in their order: a line is paired with
    // the next where both columns, as wide as their widest, still fit.
    readonly property var compactRows: {
        const widths = smallLines.widths
        const rows = []
        let columns = [0, 0]
        for (let index = 0; index < widths.length; ++index) {
            const left = Math.max(columns[0], widths[index] ?? 0)
            const right = Math.max(columns[1], widths[index + 1] ?? 0)
            if (index + 1 < widths.length && left + compactGap + right <= compactWidest) {
                rows.push([index, index + 1])
                columns = [left, right]
                ++index
            } else {
                rows.push([index])
            }
        }
        return rows
    }
    readonly property var compactColumns: {
        const columns = [0, 0]
        for (const row of compactRows) {
            if (row.length === 2) {
                columns[0] = Math.max(columns[0], smallLines.widths[row[0]])
                columns[1] = Math.max(columns[1], smallLines.widths[row[1]])
            }
        }
        return columns
    }
    readonly property real compactWidth: {
        let widest = compactColumns[0] + compactGap + compactColumns[1]
        for (const row of compactRows)
            if (row.length === 1)
                widest = Math.max(widest, smallLines.widths[row[0]] ?? 0)
        return Math.min(compactWidest, widest)
    }
    // Counted, not laid out: the toast that holds the rows is unseen while its place is found.
    readonly property real compactHeight: {
        let height = -compactSpacing
        for (const row of compactRows) {
            const wraps = row.length === 1 ? Math.ceil((smallLines.widths[row[0]] ?? 0) / compactWidth) : 1
            height += Math.max(1, wraps) * smallLines.lineHeight + compactSpacing
        }
        return Math.max(0, height)
    }
    function toneColour(tone) {
        return ({ GOOD: Theme.jadeDeep, BAD: Theme.crimson })[tone] ?? Theme.ink
    }

    Rectangle {
        id: toast

        objectName: "toast"
        property real lift: 0
        property real age: 0
        // Where it rests. When something comes into its way while it is up, it glides a short way aside; a longer
        // glide would cross what it makes room for, so it steps there at once, unseen, and shows again.
        property real restX: 0
        property real restY: 0
        // The fading of its rise, and the veil of a step aside.
        property real fade: 1
        property real veil: 1
        readonly property real longestGlide: 48

        function moveTo(x, y) {
            if (visible && Math.hypot(x - restX, y - restY) <= longestGlide) {
                glideX.to = x
                glideY.to = y
                glide.restart()
                return
            }
            glide.stop()
            restX = x
            restY = y
            if (visible) {
                veil = 0
                reveal.restart()
            }
        }

        Connections {
            target: place
            function onPlaced() { toast.moveTo(place.restX, place.restY) }
        }
        ParallelAnimation {
            id: glide

            NumberAnimation { id: glideX; target: toast; property: "restX"; duration: 160; easing.type: Easing.OutCubic }
            NumberAnimation { id: glideY; target: toast; property: "restY"; duration: 160; easing.type: Easing.OutCubic }
        }
        NumberAnimation { id: reveal; target: toast; property: "veil"; to: 1; duration: 160 }

        opacity: fade * veil

        x: restX
        y: restY - (place.rises ? lift : place.stillLift)
        // As wide as its longest line, so that it finds room beside what it must not cover, or narrow, or compact.
        width: place.isCompact ? place.compact.width : place.isNarrow ? place.narrow.width : place.wide.width
        height: place.isCompact ? place.compact.height : place.isNarrow ? place.narrow.height : place.wide.height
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
            id: compactLines

            visible: place.isCompact
            anchors.centerIn: parent
            width: root.compactWidth
            spacing: root.compactSpacing

            Repeater {
                model: root.compactRows

                Row {
                    id: compactRow

                    required property var modelData

                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: root.compactGap

                    Repeater {
                        model: compactRow.modelData

                        Label {
                            required property int modelData
                            required property int index
                            readonly property var line: root.screen.lines[modelData] ?? {}

                            width: compactRow.modelData.length === 2 ? root.compactColumns[index] : compactLines.width
                            horizontalAlignment: Text.AlignHCenter
                            markup: line.text ?? ""
                            size: root.compactSize
                            lineHeight: root.compactLineHeight
                            color: root.toneColour(line.tone)
                        }
                    }
                }
            }
        }
        Column {
            id: lines

            visible: !place.isCompact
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
                    color: root.toneColour(modelData.tone)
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
            property: "fade"
            from: 1
            to: 0
            duration: root.screen.seconds * 1000
            easing.type: Easing.InExpo
        }
    }
}
