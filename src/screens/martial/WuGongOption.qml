import QtQuick
import ui

// One known art in the hero's list.
Tap {
    id: root

    required property var art

    implicitHeight: 226

    PlainPanel { anchors.fill: parent }
    WuGongIcon { x: 20; y: 22; width: 180; showsName: false; art: root.art }

    Row {
        x: 216
        y: 24
        spacing: 14

        Picture { width: 58; height: 58; path: root.art.weapon }
        Label { anchors.verticalCenter: parent.verticalCenter; markup: root.art.name; size: Theme.large; color: root.art.color }
    }
    Row {
        anchors { right: parent.right; rightMargin: 26 }
        y: 20
        spacing: 6

        Repeater {
            model: root.art.chains

            Picture {
                required property var modelData

                width: 72
                height: 72
                path: modelData.picture
            }
        }
    }

    Label { x: 216; y: 100; markup: "境界：" + root.art.level; size: 36 }
    Label {
        anchors { right: parent.right; rightMargin: 30 }
        y: 100
        markup: root.art.cost
        size: 36
        color: root.art.canPractise ? Theme.jadeDeep : Theme.inkSoft
        font.bold: root.art.canPractise
    }
    ArtLevelBar { x: 216; y: 156; width: parent.width - 244; level: root.art.currentlv; limit: root.art.maxlv }
}
