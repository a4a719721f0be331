import QtQuick
import ui

// A chain in words: what it asks for, and what each level gives.
Panel {
    id: root

    required property var chain

    implicitHeight: levels.y + levels.height + 26

    Picture { x: 28; y: 22; width: 110; height: 110; path: root.chain.picture }
    Label { x: 158; y: 24; markup: root.chain.name; size: Theme.large; font.bold: true }
    Label { x: 158; y: 86; markup: root.chain.desc; size: Theme.small; color: Theme.inkSoft }

    Column {
        id: levels

        y: 146
        spacing: 10

        Repeater {
            model: root.chain.levels

            Item {
                id: level

                required property var modelData

                width: root.width
                height: Math.max(52, effect.height + 4)
                opacity: modelData.isLit ? 1 : 0.49

                Seal { x: 56; width: 54; text: level.modelData.qty; color: level.modelData.isLit ? Theme.gold : Theme.inkSoft }
                Label { id: effect; x: 158; y: 4; width: parent.width - x - 28; markup: level.modelData.desc; size: 36 }
            }
        }
    }
}
