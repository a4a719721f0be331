import QtQuick
import QtQuick.Layouts

StartFrame {
    id: root

    title: "选择玩法"
    veil: 0.55

    Item { Layout.fillHeight: true }
    ModeCard {
        name: "人生剧"
        picture: "Scenery/season/1"
        pitch: "十岁起步，拜师学艺。\n是正是邪，是聚是散，\n这一生由你来写。"
        onTapped: root.screen.normalMode()
    }
    ModeCard {
        name: "侠客传"
        picture: "Scenery/season/4"
        pitch: "化身一位成名侠客，\n带着一身武艺上路。"
        lockHint: root.screen.isHeroModeLocked ? root.screen.lockHint : ""
        onTapped: root.screen.vandorMode()
    }
    Item { Layout.fillHeight: true }
}
