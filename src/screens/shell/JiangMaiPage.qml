import QtQuick
import QtQuick.Layouts
import ui

StartFrame {
    id: root

    readonly property var detail: screen.detail
    readonly property bool hasChosen: detail.name !== undefined

    title: "经脉"
    veil: 0.93
    actions: Row {
        spacing: 12

        Picture { width: 72; height: 72; path: "Icon/nav/meridian" }
        Label { anchors.verticalCenter: parent.verticalCenter; markup: root.screen.pointsText; size: 52 }
    }

    Tabs {
        Layout.fillWidth: true
        labels: root.screen.tabs
        current: root.screen.meridian
        onChosen: index => root.screen.showJingMai(index)
    }
    XueWei {
        Layout.fillWidth: true
        Layout.fillHeight: true
        meridian: root.screen.meridian
        acupoints: root.screen.acupoints
        onChosen: index => root.screen.showXueWei(index)
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: 250

        Column {
            anchors.centerIn: parent
            visible: !root.hasChosen
            spacing: 16

            Label { markup: "一世终了，可得真元；所通穴位，世世受用。"; size: 36; color: Theme.inkSoft }
            Grid {
                columns: 4
                rowSpacing: 12

                Repeater {
                    model: root.screen.totals

                    Label { required property string modelData; width: 232; markup: modelData; size: 40 }
                }
            }
        }
        Item {
            anchors { fill: parent; margins: 44 }
            visible: root.hasChosen

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                Label { markup: "<b>" + root.detail.name + "</b>   " + root.detail.gift; size: 54 }
                Label { visible: markup !== ""; markup: root.detail.cost ?? ""; size: 42 }
            }
            InkButton {
                objectName: "meridian.open"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 280
                height: 130
                primary: true
                size: 52
                enabled: root.detail.canOpen ?? false
                text: root.detail.action ?? ""
                onTapped: root.screen.ChongXue()
            }
        }
    }
}
