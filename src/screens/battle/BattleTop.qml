import QtQuick
import QtQuick.Layouts
import ui

// The hero's health and inner energy, and the controls for automatic play and for skipping.
Panel {
    id: root

    required property var screen
    readonly property var hero: screen.board.pieces[0]

    height: 190
    color: Theme.paperLight

    RowLayout {
        anchors { fill: parent; leftMargin: 22; rightMargin: 22 }
        spacing: 14

        Avatar { path: root.hero.portrait }
        ColumnLayout {
            spacing: 6

            Label { Layout.fillWidth: true; markup: root.hero.name; fits: true }
            Bar {
                Layout.fillWidth: true
                implicitWidth: 0
                value: root.hero.hp / root.hero.maxHp
                color: value < 0.3 ? Theme.crimson : Theme.jade
                text: root.hero.hp + " / " + root.hero.maxHp
            }
            QiPips { objectName: "battle.qi"; Layout.fillWidth: true; value: root.hero.qi; maximum: root.hero.maxQi }
        }
        InkButton {
            objectName: "battle.auto"
            implicitWidth: 166
            visible: !root.screen.isTutor && !root.screen.isBig
            text: root.screen.isAuto ? "自动中" : "自动"
            size: Theme.body
            selected: root.screen.isAuto
            onTapped: root.screen.autoBattle()
        }
        InkButton {
            objectName: "battle.skip"
            implicitWidth: 140
            visible: !root.screen.isTutor
            text: "跳过"
            size: Theme.body
            selected: root.screen.isSkipAsked
            onTapped: root.screen.askSkip()
        }
    }
}
