import QtQuick
import QtQuick.Layouts
import ui

// A thing to do: its picture, its title and a line of detail, and the mark of an action point if it costs one.
Tap {
    id: root

    required property var option
    readonly property real pictureSize: Math.min(170, height - 44)

    objectName: "activity." + option.title
    implicitHeight: 190
    enabled: !option.isLocked
    dimsWhenDisabled: false

    Panel { anchors.fill: parent; color: Qt.alpha(root.enabled ? Theme.paperLight : Theme.paperDark, 0.92) }

    RowLayout {
        anchors { fill: parent; leftMargin: 28; rightMargin: 26 }
        spacing: 22

        Item {
            implicitWidth: root.pictureSize
            implicitHeight: root.pictureSize

            Picture {
                anchors.fill: parent
                visible: !face.visible
                path: root.option.icon
                opacity: root.enabled ? 1 : 0.35
            }
            Avatar { id: face; anchors.fill: parent; visible: path !== ""; path: root.option.portrait }
            Picture {
                anchors { right: parent.right; bottom: parent.bottom }
                width: 64
                height: 64
                visible: !root.enabled
                path: "Icon/nav/lock"
            }
        }

        ColumnLayout {
            spacing: 8

            Label {
                Layout.fillWidth: true
                markup: root.option.title
                size: root.option.detail === "" ? 64 : 50
                color: root.enabled ? Theme.ink : Theme.inkSoft
                fits: true
            }
            Label {
                Layout.fillWidth: true
                visible: markup !== "" && !bar.visible
                markup: root.option.detail
                size: 36
                color: Theme.inkSoft
                fits: true
            }
            Bar {
                id: bar

                Layout.fillWidth: true
                implicitHeight: 50
                visible: root.option.progress >= 0
                value: root.option.progress
                text: root.option.detail
            }
        }

        Row {
            visible: root.option.costsActionPoint
            opacity: root.enabled ? 1 : 0.35

            Picture { width: 72; height: 72; path: "Icon/activity/行动力" }
            Label { anchors.verticalCenter: parent.verticalCenter; markup: "-1"; color: Theme.inkSoft }
        }
        Picture { implicitWidth: 80; implicitHeight: 80; visible: face.visible; path: root.option.icon }
    }
}
