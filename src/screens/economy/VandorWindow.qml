import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: screen.title
    tall: true
    onDismissed: screen.dismiss()

    InkField {
        id: search

        objectName: "finder.search"
        Layout.fillWidth: true
        placeholder: "输入姓名，一个字也行"
        onEdited: root.screen.OnValueChange(text)
    }
    DestinationList {
        screen: root.screen
        emptyText: search.text === "" ? "人海茫茫，要寻哪一位？" : "江湖上没听说过这号人物。"
    }
}
