import QtQuick

// A panel that exists while its value is not empty. It reads `kept`, which never turns empty beneath it.
Loader {
    property var value
    property var kept

    width: parent.width
    active: false
    visible: active
    onValueChanged: {
        const isShown = Object.keys(value).length > 0
        if (isShown)
            kept = value
        active = isShown
    }
}
