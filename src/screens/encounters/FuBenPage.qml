import QtQuick
import QtQuick.Layouts
import liunian
import ui

PageFrame {
    id: root

    required property var screen

    title: root.screen.title
    backdrop: root.screen.backdrop
    // On paper of its own, so that it reads over a night's backdrop as over a day's.
    tools: Rectangle {
        // The state, which a rest restores and a notice reports.
        KeepClear.mark: KeepClear.Read
        width: stateLabel.implicitWidth + 44; height: stateLabel.implicitHeight + 16
        radius: height / 2
        color: Qt.alpha(Theme.paperLight, 0.9)
        border { color: Theme.gold; width: 2 }

        Label { id: stateLabel; anchors.centerIn: parent; markup: root.screen.state; size: 42 }
    }
    actions: InkButton {
        objectName: "fuben.exit"
        text: "离开副本"
        enabled: root.screen.canExit
        onTapped: root.screen.exitFuBen()
    }

    // Widgets are made only for the entries that are new; those already there learn their place on the path anew.
    ListModel { id: path }

    function follow() {
        const known = {}
        for (let i = 0; i < path.count; ++i)
            known[path.get(i).name] = i
        for (const entry of root.entries) {
            if (known[entry.name] === undefined)
                path.append({ name: entry.name, text: entry.text, icon: entry.icon, road: entry.road })
            else
                path.setProperty(known[entry.name], "road", entry.road)
        }
        scrollDown.restart()
    }

    readonly property var entries: root.screen.entries

    onEntriesChanged: follow()
    Component.onCompleted: follow()

    // A moment after the log grew, on the game's animation time, the newest entries scroll into view.
    SequentialAnimation {
        id: scrollDown

        PauseAnimation { duration: 100 }
        ScriptAction {
            script: {
                // The log is laid out before its height is read, rather than at the next frame.
                ways.forceLayout()
                column.forceLayout()
                settle.to = Math.max(0, view.contentHeight - view.height)
                settle.restart()
            }
        }
    }

    Flickable {
        id: view

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: column.implicitHeight + 40
        clip: true

        NumberAnimation { id: settle; target: view; property: "contentY"; duration: 100; easing.type: Easing.OutQuad }

        Column {
            id: column

            width: view.width

            Repeater {
                model: path

                delegate: Item {
                    id: entry

                    required property string name
                    required property string text
                    required property string icon
                    required property int road
                    required property int index
                    readonly property bool isNewest: index === path.count - 1

                    width: column.width
                    height: Math.max(300, words.implicitHeight + 80)

                    // The path: from the first entry down, to the last one up.
                    Rectangle {
                        visible: entry.road !== -99
                        x: 110
                        width: 12
                        y: entry.road === -1 ? entry.height / 2 : 0
                        height: entry.road === 0 ? entry.height : entry.height / 2
                        radius: 6
                        color: Qt.alpha(Theme.wood, 0.55)
                    }
                    // The mark of the place, or a plain knot on the path where the entry has none.
                    Rectangle {
                        readonly property bool isMarked: entry.icon !== ""

                        x: isMarked ? 66 : 96; width: isMarked ? 100 : 40; height: width; radius: width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: isMarked ? Theme.paperLight : Theme.wood
                        border { color: Theme.gold; width: 4 }

                        Picture {
                            anchors { fill: parent; margins: 14 }
                            visible: parent.isMarked
                            path: entry.icon
                        }
                    }
                    Avatar {
                        objectName: "fuben.hero"
                        visible: entry.road === 1 || entry.road === -99
                        x: 6; width: 96; height: 96
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -70
                        path: root.screen.portrait
                        ring: Theme.cinnabar
                    }
                    Panel {
                        // The room's lines, which its results follow, after the story told so far.
                        KeepClear.mark: entry.isNewest ? KeepClear.Read : KeepClear.Story
                        x: 200
                        width: parent.width - 220
                        height: words.implicitHeight + 48
                        anchors.verticalCenter: parent.verticalCenter

                        Label {
                            id: words

                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 28 }
                            markup: entry.text
                            size: 38
                            lineHeight: 1.2
                        }
                    }
                }
            }

            // Under the newest entry: the choices, or the one way on.
            Column {
                id: ways

                x: 200
                width: parent.width - 220
                topPadding: 10
                spacing: Theme.gap

                Repeater {
                    model: root.screen.choices

                    delegate: InkButton {
                        required property var modelData
                        required property int index

                        objectName: "fuben.choice" + index
                        width: parent.width
                        wraps: true
                        text: modelData.text
                        onTapped: root.screen.choose(modelData.name)
                    }
                }
                InkButton {
                    objectName: "fuben.next"
                    visible: root.screen.goOn !== ""
                    width: parent.width
                    primary: true
                    text: root.screen.goOn
                    onTapped: {
                        const entries = root.screen.entries
                        root.screen.choose(entries[entries.length - 1].name)
                    }
                }
            }
        }
    }
}
