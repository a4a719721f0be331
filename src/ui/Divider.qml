import QtQuick

Picture {
    implicitWidth: 800
    implicitHeight: 24
    stretches: true
    path: "Ui/divider"
}
