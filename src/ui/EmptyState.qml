import QtQuick

// What a list shows when there is nothing in it.
Column {
    id: root

    property string text

    spacing: 12

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 375; height: 270; path: "Ui/empty" }
    Label { width: 760; horizontalAlignment: Text.AlignHCenter; markup: root.text; color: Theme.inkSoft }
}
