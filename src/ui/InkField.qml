import QtQuick

// One line to type in, through the system's input method. `text` is as typed: the screen escapes it.
Rectangle {
    id: root

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property string placeholder

    signal edited

    implicitWidth: 400
    implicitHeight: Theme.tap
    radius: 8
    color: Qt.alpha("white", 0.5)

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 4
        color: input.activeFocus ? Theme.cinnabar : Theme.ink
    }

    Label {
        anchors.centerIn: parent
        visible: input.text === "" && input.preeditText === ""
        markup: root.placeholder
        color: Theme.inkFaint
    }

    TextInput {
        id: input

        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        maximumLength: 24
        color: Theme.ink
        selectionColor: Theme.gold
        selectByMouse: true
        font { family: Theme.font; pixelSize: 50 }
        onTextEdited: root.edited()
    }
}
