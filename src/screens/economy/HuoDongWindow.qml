import QtQuick
import ui

WindowFrame {
    id: root

    required property var screen

    title: screen.title
    onDismissed: screen.dismiss()

    DestinationList { screen: root.screen; emptyText: "眼下无处可去。" }
}
