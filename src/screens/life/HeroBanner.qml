import QtQuick
import QtQuick.Layouts
import liunian
import ui

// The head of the hero page: the portrait in a brushed circle, and beside it name, power, age and standing.
Item {
    id: root

    required property var identity
    required property var standing

    implicitHeight: 506
    // The portrait's full size; on the shortest screens it gives up a little of it, so that under the face there is
    // room for a notice to rest without covering it or the figures beside it.
    readonly property int portraitSize: 520
    readonly property int smallestPortrait: 440

    Item {
        id: portrait

        // At the top of the banner, so that the room to spare lies below the face.
        x: -14 + (root.portraitSize - width) / 2
        y: (root.implicitHeight - root.portraitSize) / 2 - 5
        width: Math.max(root.smallestPortrait, Math.min(root.portraitSize, root.height - 126))
        height: width

        Picture { anchors.fill: parent; path: "Ui/enso"; opacity: 0.9 }
        Avatar {
            anchors { fill: parent; margins: parent.width * 44 / 520 }
            path: root.identity.portrait
            ring: Theme.gold
            color: Theme.paper

            FaceArea { objectName: "hero.head" }
        }
    }

    Seal {
        anchors { horizontalCenter: portrait.horizontalCenter; bottom: portrait.bottom; bottomMargin: 8 }
        visible: text !== ""
        text: root.identity.title
        size: 40
    }

    Rectangle {
        anchors { fill: facts; margins: -16 }
        radius: 24
        color: Qt.alpha(Theme.paperLight, 0.72)
    }

    ColumnLayout {
        id: facts

        // Name, power, age and standing, which notices report.
        KeepClear.mark: KeepClear.Words

        // Beside the portrait at its full size, whatever size it takes.
        anchors { left: parent.left; leftMargin: 524; right: parent.right; rightMargin: 16 }
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: root.implicitHeight / 2
        spacing: 6

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            markup: root.identity.name
            size: 80
            fits: true
            font { bold: true; letterSpacing: 8 }
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            markup: root.identity.sect
            fits: true
            color: Theme.inkSoft
        }
        Title { objectName: "hero.power"; Layout.fillWidth: true; text: root.identity.power; size: 50 }
        Bar {
            Layout.fillWidth: true
            implicitHeight: 48
            value: root.identity.lifeSpent
            color: Theme.gold
            text: root.identity.age
        }
        Bar {
            Layout.fillWidth: true
            Layout.topMargin: 6
            implicitHeight: 48
            visible: text !== ""
            value: root.standing.promotion
            text: root.standing.contribution + (root.standing.whenPromoted ? " · " + root.standing.whenPromoted : "")
        }
        RowLayout {
            Layout.topMargin: 4

            Label { Layout.fillWidth: true; Layout.leftMargin: 12; markup: root.standing.fame }
            Label { Layout.rightMargin: 12; markup: root.standing.chivalry }
        }
    }
}
