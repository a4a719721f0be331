import QtQuick

MouseArea {
    required property var screen

    hoverEnabled: true
}
