import QtQuick

// A picture that fills its parent, cropped to fit.
Picture {
    anchors.fill: parent
    crops: true
}
