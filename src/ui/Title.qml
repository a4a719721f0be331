import QtQuick
import liunian

// A heading on a brush stroke.
Item {
    id: root

    property string text
    property int size: Theme.heading
    property bool red: false
    property alias asynchronous: stroke.asynchronous

    KeepClear.mark: KeepClear.Read
    implicitWidth: Math.max(size * 7, label.implicitWidth * 1.4 + size * 2)
    implicitHeight: size * 2.2

    Picture { id: stroke; anchors.fill: parent; stretches: true; path: root.red ? "Ui/stroke_red" : "Ui/stroke" }
    Label {
        id: label

        // The stroke runs dry towards its right end, where pale letters would not read.
        anchors { centerIn: parent; horizontalCenterOffset: -root.width * 0.04 }
        markup: root.text
        size: root.size
        color: Theme.paperLight
        font.letterSpacing: 4
    }
}
