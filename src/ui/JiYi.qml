import QtQuick

// A life skill's level, as five pips.
Row {
    id: root

    property int level: 0

    spacing: 13

    Repeater {
        model: 5

        Rectangle {
            required property int index

            width: 22
            height: 22
            rotation: 45
            antialiasing: true
            color: index < root.level ? Theme.jade : "transparent"
            border { color: index < root.level ? Theme.jadeDeep : Theme.inkFaint; width: 2 }
        }
    }
}
