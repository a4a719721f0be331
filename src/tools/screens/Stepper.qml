import QtQuick
import QtQuick.Layouts
import ui

// A value between two buttons that step it down and up.
RowLayout {
    id: root

    property string text

    signal stepped(int by)

    spacing: 4

    InkButton {
        objectName: root.objectName + ".down"
        implicitWidth: Theme.tap
        text: "－"
        repeats: true
        onTapped: root.stepped(-1)
    }
    Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignHCenter
        markup: root.text
        fits: true
    }
    InkButton {
        objectName: root.objectName + ".up"
        implicitWidth: Theme.tap
        text: "＋"
        repeats: true
        onTapped: root.stepped(1)
    }
}
