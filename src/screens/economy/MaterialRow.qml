import QtQuick

// The three places for the materials of a recipe or an inscription.
Row {
    id: root

    property var materials: []

    signal picked(int index)

    Repeater {
        model: 3

        ItemCell {
            required property int index

            objectName: "material" + index
            frameSize: 140
            cell: root.materials?.[index]
            onTapped: root.picked(index)
        }
    }
}
