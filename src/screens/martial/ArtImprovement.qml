import QtQuick
import QtQuick.Layouts
import ui

// Seclusion once the art exists: what it is now, what the next improvement must keep, and what that costs.
ColumnLayout {
    id: root

    required property var screen
    required property var invention

    signal effectAsked(var effect)

    spacing: Theme.gap

    RowLayout {
        spacing: 50

        WuGongIcon { Layout.preferredWidth: 300; art: root.invention.art }
        Label { Layout.fillWidth: true; markup: root.invention.facts.join("\n"); size: 42; lineHeight: 1.25 }
    }
    ArtNameField { screen: root.screen }

    Section { text: "改良时，未锁定者会变化" }
    RowLayout {
        Label { markup: root.invention.style }
        Picture { Layout.preferredWidth: 76; Layout.preferredHeight: 76; path: root.invention.stylePicture }
        Item { Layout.fillWidth: true }
        AspectLock { screen: root.screen; invention: root.invention; aspect: 0 }
    }
    RowLayout {
        Label { Layout.fillWidth: true; markup: root.invention.area }
        AspectLock { screen: root.screen; invention: root.invention; aspect: 1 }
    }
    RowLayout {
        Label { markup: "特殊效果：" }
        WuGongBuffText { effect: root.invention.effect; onTapped: root.effectAsked(effect) }
        Item { Layout.fillWidth: true }
        AspectLock { screen: root.screen; invention: root.invention; aspect: 2 }
    }

    Divider { Layout.fillWidth: true }
    RowLayout {
        Label { Layout.fillWidth: true; markup: "武学经验 " + root.invention.experience }
        Label { markup: root.invention.cost }
    }
}
