import QtQuick
import QtQuick.Layouts
import ui

PageFrame {
    id: root

    required property var screen

    title: "闭关"
    backdrop: "Scenery/seclusion"
    actions: [
        InkButton { visible: root.screen.isImproving; text: "遗忘"; onTapped: root.screen.yiWang() },
        InkButton {
            objectName: "seclusion.improve"
            visible: root.screen.isImproving
            width: 400
            text: "改良"
            primary: true
            enabled: root.screen.invention.canImprove ?? false
            onTapped: root.screen.gaiLiang()
        },
        InkButton {
            objectName: "seclusion.confirm"
            visible: root.screen.isCreating
            width: 400
            text: "创出此功"
            primary: true
            onTapped: root.screen.confirmZiChuang()
        },
        InkButton {
            objectName: "seclusion.create"
            visible: !root.screen.isCreating && !root.screen.isImproving
            width: 400
            text: "自创武功"
            primary: true
            onTapped: root.screen.createWugong()
        }
    ]

    BuffHint { id: hint; parent: root; z: 1 }

    Item { Layout.fillHeight: true }
    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: panels.height + 80

        Column {
            id: panels

            x: 44
            y: 40
            width: parent.width - 88

            ArtConditions { width: panels.width; visible: !root.screen.isCreating && !root.screen.isImproving; screen: root.screen }
            ShownPanel {
                id: drafting

                value: root.screen.draft
                sourceComponent: ArtDraft { screen: root.screen; draft: drafting.kept }
            }
            ShownPanel {
                id: improving

                value: root.screen.invention
                sourceComponent: ArtImprovement {
                    screen: root.screen
                    invention: improving.kept
                    onEffectAsked: effect => hint.effect = effect
                }
            }
        }
    }
}
