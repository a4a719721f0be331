import QtQuick
import ui

// The chart of one meridian: its line on the figure, and for each acupoint a dot that leads to a tag at the side.
Item {
    id: root

    required property int meridian
    required property var acupoints

    signal chosen(int index)

    // The course of each meridian, from its first acupoint to its last, in the figure's 900 by 1200.
    readonly property var course: [
        [[450, 930], [450, 345]],
        [[450, 930], [450, 190]],
        [[505, 1100], [500, 800], [470, 600], [470, 310]],
        [[620, 1100], [620, 850], [520, 640], [530, 560], [375, 550], [385, 390], [160, 340]]
    ][meridian]

    // The place on the chart of the acupoint with that number. All lie equally far apart.
    function placeOf(number: int): point {
        const lengths = course.slice(1).map((to, i) => Math.hypot(to[0] - course[i][0], to[1] - course[i][1]))
        let left = lengths.reduce((a, b) => a + b) * Math.max(0, number) / (acupoints.length - 1)
        let leg = 0
        while (leg < lengths.length - 1 && left > lengths[leg])
            left -= lengths[leg++]
        const along = axis => course[leg][axis] + (course[leg + 1][axis] - course[leg][axis]) * left / lengths[leg]
        return Qt.point(figure.x + along(0) * figure.factor, figure.y + along(1) * figure.factor)
    }

    // Where each acupoint's tag hangs: a side and a row, counted from the foot. Along the middle of the figure the
    // tags take the sides in turn; a course that swings out to an arm hangs each tag on the side of its dot, lowest at
    // the foot, so that no leader crosses the figure's face.
    readonly property bool swings: course.some(place => Math.abs(place[0] - 450) > 150)
    readonly property var tagSpots: {
        const numbers = [...Array(acupoints.length).keys()]
        if (!swings)
            return numbers.map(number => ({ isLeft: number % 2 === 0, row: Math.floor(number / 2) }))
        const places = numbers.map(number => placeOf(number))
        const leftward = new Set([...numbers].sort((a, b) => places[a].x - places[b].x)
                                             .slice(0, Math.ceil(numbers.length / 2)))
        const spots = []
        for (const isLeft of [true, false]) {
            numbers.filter(number => leftward.has(number) === isLeft)
                   .sort((a, b) => places[b].y - places[a].y)
                   .forEach((number, row) => spots[number] = { isLeft: isLeft, row: row })
        }
        return spots
    }

    Picture {
        id: figure

        readonly property real factor: root.meridian < 2 ? 1 : 0.9

        anchors.centerIn: parent
        width: 900 * factor
        height: 1200 * factor
        path: "Scenery/meridian/" + (root.meridian + 1)
    }

    Repeater {
        model: root.acupoints.length

        Item {
            id: acupoint

            required property int index
            readonly property var info: root.acupoints[index] ?? ({})
            readonly property point place: root.placeOf(index)
            readonly property var spot: root.tagSpots[index] ?? ({ isLeft: true, row: 0 })
            readonly property bool isLeft: spot.isLeft
            readonly property color tone: info.isOpen ? Theme.gold : info.isNext ? Theme.cinnabar : Theme.inkSoft
            readonly property real pitch: Math.min(170, root.height / Math.ceil(root.acupoints.length / 2))

            // The line into a dot lies beneath the dot before it.
            z: -index / 100 + 1

            MeridianLine {
                from: root.placeOf(acupoint.index - 1)
                to: acupoint.place
                height: acupoint.info.isOpen ? 10 : 5
                color: acupoint.info.isOpen ? Theme.gold : Qt.alpha(Theme.ink, 0.45)
            }
            MeridianLine {
                from: Qt.point(tag.x + (acupoint.isLeft ? tag.width : 0), tag.y + tag.height / 2)
                to: acupoint.place
                height: acupoint.info.isChosen ? 4 : 2
                color: Qt.alpha(acupoint.tone, acupoint.info.isChosen || acupoint.info.isNext ? 0.9 : 0.25)
            }
            Rectangle {
                x: acupoint.place.x - 30
                y: acupoint.place.y - 30
                width: 60
                height: 60
                radius: 30
                visible: acupoint.info.canOpen ?? false
                color: Qt.alpha(Theme.cinnabar, 0.28)
            }
            Rectangle {
                x: acupoint.place.x - 14
                y: acupoint.place.y - 14
                width: 28
                height: 28
                radius: 14
                color: acupoint.info.isOpen ? "#fdfd94" : acupoint.tone
                border { color: acupoint.info.isOpen ? Theme.gold : Theme.paperLight; width: 4 }
            }
            Tap {
                id: tag

                readonly property real rowsFromMiddle: acupoint.spot.row - (root.acupoints.length - 2) / 4

                objectName: "acupoint" + acupoint.index
                x: acupoint.isLeft ? 0 : root.width - width
                y: (root.height - height) / 2 - rowsFromMiddle * acupoint.pitch
                width: 190
                height: Theme.tap
                onTapped: root.chosen(acupoint.index)

                Rectangle {
                    anchors { fill: parent; topMargin: 3; bottomMargin: 3 }
                    radius: 12
                    color: acupoint.info.isOpen ? "#f1dfa5" : Theme.paperLight
                    border.color: acupoint.info.isChosen ? Theme.ink : Qt.alpha(acupoint.tone, 0.7)
                    border.width: acupoint.info.isChosen ? 6 : acupoint.info.isNext ? 4 : 2
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    markup: acupoint.info.name ?? ""
                    color: acupoint.info.isOpen ? Theme.wood : acupoint.tone
                    font.bold: true
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 58
                    markup: acupoint.info.gift ?? ""
                    size: Theme.small
                    color: Theme.inkSoft
                }
                RedDot { visible: acupoint.info.canOpen ?? false }
            }
        }
    }
}
