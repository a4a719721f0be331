import QtQuick
import ui

// A button under its caption.
Column {
    id: action

    property string caption

    spacing: 8

    Label { anchors.horizontalCenter: parent.horizontalCenter; height: 46; markup: action.caption; size: 36 }
}
