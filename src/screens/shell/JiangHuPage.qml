import QtQuick
import liunian
import ui

Item {
    id: root

    required property var screen
    readonly property var leg: screen.leg

    // Not while the page is kept hidden, between two openings.
    function follow() {
        if (leg.from === undefined || !visible)
            return
        ride.from = leg.from
        ride.to = leg.to
        ride.duration = leg.seconds * 1000
        ride.restart()
    }

    onLegChanged: follow()
    Component.onCompleted: follow()

    Item {
        id: map

        // Hung from under the status bar down to the bottom bar: a tall window unrolls more of the south, which the
        // picture holds below its landmarks.
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.topBar + 34 }
        width: 1080
        height: Math.max(1500, Math.min(land.height, root.height - Theme.topBar - 34 - Theme.bottomBar))

        Item {
            anchors.fill: parent
            clip: true

            Picture { id: land; width: 1080; height: 1940; path: "Scenery/world"; asynchronous: true }
            WaterWaveEffect { anchors.fill: land; source: land }
        }

        MapCloud { y: 110; width: 360; path: "Ui/cloud_1"; start: 0.78 }
        MapCloud { y: 610; width: 300; path: "Ui/cloud_2"; start: 0.38; speed: 9 }
        MapCloud { y: 1240; width: 400; path: "Ui/cloud_3"; start: 0.72; speed: 14 }

        Repeater {
            model: root.screen.places

            Tap {
                id: place

                required property var modelData
                required property int index

                objectName: "world." + modelData.name
                x: modelData.position.x - width / 2
                y: modelData.position.y - 110
                width: 200
                height: 180
                onTapped: root.screen.showDiQu(index)

                Seal {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    text: place.modelData.name
                    size: Theme.body
                    color: place.modelData.isHome ? Theme.cinnabar : Theme.ink
                }
            }
        }

        Item {
            id: marker

            property point position

            objectName: "world.marker"
            x: position.x
            y: position.y
            visible: root.leg.from !== undefined

            Rectangle { x: -16; y: -42; width: 32; height: 32; rotation: 45; color: Theme.cinnabar }
            Avatar { x: -60; y: -140; width: 120; height: 120; ring: Theme.cinnabar; path: root.screen.portrait }
        }

        Roller { y: -height + 4 }
        Roller { y: parent.height - 4 }
    }

    Title {
        anchors { right: parent.right; rightMargin: 16 }
        y: parent.height - (Theme.bottomBar + height) / 2
        text: "江湖"
        size: 52
    }

    PropertyAnimation { id: ride; target: marker; property: "position"; easing.type: Easing.OutQuad }

    // The dungeon under way, to go back into; what it yields is told beside it, not over it.
    Column {
        KeepClear.mark: KeepClear.Read
        visible: root.screen.dungeon.name !== undefined
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: Theme.topBar + 20 }
        spacing: 0

        Rectangle {
            width: 360; height: 200
            color: Theme.paper
            border { color: Theme.cinnabar; width: 5 }
            clip: true

            Picture {
                anchors { fill: parent; margins: 5 }
                crops: true
                path: root.screen.dungeon.picture || ""
            }
        }
        InkButton {
            objectName: "map.dungeon"
            width: 360
            wraps: true
            primary: true
            text: parent.visible ? root.screen.dungeon.name + (root.screen.dungeon.left !== "" ? "\n" + root.screen.dungeon.left : "") : ""
            onTapped: root.screen.showFuBen()
        }
    }
}
