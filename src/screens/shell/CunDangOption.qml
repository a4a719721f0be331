import QtQuick
import ui

// One save slot: the life in it, or the offer of a new one.
Tap {
    id: root

    required property var row
    required property int index

    signal deleted

    objectName: "slot" + index
    height: 380

    Panel { anchors.fill: parent; selected: root.row.isNewest ?? false }
    Label { x: 30; y: 20; markup: ["壹", "贰", "叁"][root.index] ?? ""; size: 44; color: Theme.gold }

    Item {
        anchors.fill: parent
        visible: !root.row.isPlaying

        Picture {
            x: 60
            y: 50
            width: 280
            height: 280
            path: "Ui/enso"
            opacity: 0.5

            Label { anchors.centerIn: parent; markup: "缘"; size: 110 }
        }
        Label { x: 390; y: 110; markup: "新的人生"; size: 68 }
        Label { x: 392; y: 212; markup: "一纸空白，且待落笔"; color: Theme.inkSoft }
    }

    Item {
        anchors.fill: parent
        visible: root.row.isPlaying

        Avatar { x: 60; y: 50; width: 280; height: 280; path: root.row.portrait ?? "" }
        Row {
            x: 390
            y: 66
            spacing: 20

            Label { markup: root.row.name ?? ""; size: 68; font.bold: true }
            Seal { anchors.verticalCenter: parent.verticalCenter; text: root.row.difficulty ?? ""; color: Theme.indigo }
        }
        Label { x: 392; y: 168; markup: (root.row.sect ?? "") + " · " + (root.row.age ?? ""); size: Theme.large }
        Label {
            x: 392
            y: 268
            markup: root.row.isNewest ? "上次游玩 · 继续" : "继续"
            color: root.row.isNewest ? Theme.cinnabar : Theme.inkSoft
        }
        InkButton {
            objectName: "slot.delete" + root.index
            anchors { right: parent.right; bottom: parent.bottom; margins: 32 }
            width: 160
            quiet: true
            text: "删除"
            onTapped: root.deleted()
        }
    }
}
