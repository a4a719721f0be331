import QtQuick
import liunian
import ui

// The hero's moves, five at a time, beneath the buttons to undo and to switch weapons.
Item {
    id: root

    required property var screen
    // The field's centre, from which the board measures a drag.
    required property Item field
    readonly property var board: screen.board
    readonly property int places: 5
    readonly property int moveCount: screen.moves.length
    readonly property string weapon: screen.spareWeapon
    readonly property bool isChoosing: board.isPlacing || board.isAiming
    property int firstIndex: 0

    height: 386
    onWeaponChanged: firstIndex = 0

    InkButton {
        objectName: "battle.undo"
        x: 20
        implicitWidth: 170
        visible: root.board.isAiming
        text: "撤销"
        onTapped: root.screen.cheXiao()
    }
    InkButton {
        objectName: "battle.swap"
        x: parent.width - width - 20
        implicitWidth: 180
        visible: root.screen.hasSwap && root.isChoosing
        enabled: !root.board.isDragging
        icon: root.screen.spareWeapon
        text: "换"
        onTapped: root.screen.swapWuqi()
    }

    Rectangle {
        anchors { fill: parent; topMargin: 126 }
        color: Qt.alpha(Theme.ink, 0.92)

        Rectangle { width: parent.width; height: 4; color: Theme.gold }

        Item {
            id: window

            objectName: "battle.skills"
            anchors.centerIn: parent
            width: root.places * 167
            height: 240
            clip: true

            Row {
                y: 14
                x: root.firstIndex * -167

                Behavior on x { NumberAnimation { duration: 100 } }

                Repeater {
                    model: RowModel {
                        rows: root.screen.moves.concat(Array(Math.max(0, root.places - root.moveCount)).fill({}))
                    }

                    // A drag that starts on a move picks it and aims it.
                    ZhaoShiButton {
                        required property int index

                        objectName: "battle.move" + index
                        drags: row.isEnabled === true
                        onTapped: root.screen.selectZhaoShi(index)
                        onHeld: root.screen.showZhaoShiHint(index)
                        onDragBegan: at => {
                            root.screen.selectZhaoShi(index)
                            root.board.beginDrag(-1, mapToItem(root.field, at))
                        }
                        onDragMoved: at => root.board.drag(mapToItem(root.field, at))
                        onDragEnded: root.board.endDrag()
                    }
                }
            }
        }
        SkillArrow {
            objectName: "battle.previous"
            anchors { right: window.left; verticalCenter: window.verticalCenter }
            rotation: 180
            visible: root.firstIndex > 0
            onTapped: --root.firstIndex
        }
        SkillArrow {
            objectName: "battle.next"
            anchors { left: window.right; verticalCenter: window.verticalCenter }
            visible: root.firstIndex < root.moveCount - root.places
            onTapped: ++root.firstIndex
        }
    }
}
