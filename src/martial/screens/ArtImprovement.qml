import QtQuick
import QtQuick.Layouts
import ui

// Seclusion once the art exists: what it is now, what the next improvement must keep, and what that costs.
ColumnLayout {
    id: root

    required property var screen
    required property var invention

    signal effectAsked(var effect)

    component Lock: InkButton {
        required property int aspect

        objectName: "seclusion.lock" + aspect
        Layout.preferredWidth: 280
        selected: root.invention.locks[aspect]
        text: selected ? "已锁定" : "锁定"
        onTapped: root.screen.suoding(aspect)
    }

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
        Lock { aspect: 0 }
    }
    RowLayout {
        Label { Layout.fillWidth: true; markup: root.invention.area }
        Lock { aspect: 1 }
    }
    RowLayout {
        Label { markup: "特殊效果：" }
        WuGongBuffText { effect: root.invention.effect; onTapped: root.effectAsked(effect) }
        Item { Layout.fillWidth: true }
        Lock { aspect: 2 }
    }

    Divider { Layout.fillWidth: true }
    RowLayout {
        Label { Layout.fillWidth: true; markup: "武学经验 " + root.invention.experience }
        Label { markup: root.invention.cost }
    }
}
