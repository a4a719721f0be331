import QtQuick
import QtQuick.Layouts
import liunian
import ui

// The sheet of the hero or of a character: attributes, masteries, life skills and, for the hero, health.
Panel {
    id: root

    required property var screen
    readonly property var attributes: screen.attributes
    property bool isHero: true

    // Every figure of the sheet is one that a notice may report.
    KeepClear.mark: KeepClear.Words

    InkScroll {
        anchors { fill: parent; margins: 24; leftMargin: 30; rightMargin: 18 }
        spacing: 8

        RowLayout {
            spacing: 28

            ColumnLayout {
                Layout.preferredWidth: 540
                Layout.fillWidth: false

                Section { text: "属性" }
                Item {
                    objectName: "hero.attributes"
                    Layout.fillWidth: true
                    // The square and a line of figures above and below it.
                    implicitHeight: square.width + 90

                    HelpButton { x: -14; y: -12; visible: root.isHero; onTapped: root.screen.showHelp() }
                    FourShuXingSquare {
                        id: square

                        anchors.centerIn: parent
                        width: 244
                        values: root.attributes.map(attribute => attribute.total)
                    }
                    HeroAttribute {
                        anchors { horizontalCenter: square.horizontalCenter; bottom: square.top }
                        attribute: root.attributes[0]
                    }
                    HeroAttribute {
                        anchors { verticalCenter: square.verticalCenter; left: parent.left; right: square.left }
                        attribute: root.attributes[1]
                        separator: "\n"
                        fits: true
                    }
                    HeroAttribute {
                        anchors { verticalCenter: square.verticalCenter; left: square.right; right: parent.right }
                        attribute: root.attributes[2]
                        separator: "\n"
                        fits: true
                    }
                    HeroAttribute {
                        anchors { horizontalCenter: square.horizontalCenter; top: square.bottom }
                        attribute: root.attributes[3]
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 15

                Section { text: "武学修为 " + root.screen.cultivation }
                Repeater {
                    model: root.screen.masteries

                    RowLayout {
                        id: mastery

                        required property var modelData

                        spacing: 10

                        Picture { implicitWidth: 56; implicitHeight: 56; path: mastery.modelData.icon }
                        Label { markup: mastery.modelData.name; size: 36 }
                        Bar {
                            Layout.fillWidth: true
                            implicitWidth: 0
                            color: Theme.indigo
                            value: mastery.modelData.share
                            text: mastery.modelData.text
                        }
                    }
                }
            }
        }

        Section { text: "技艺" }
        GridLayout {
            columns: 3
            rowSpacing: 10

            Repeater {
                model: root.screen.skills

                RowLayout {
                    id: skill

                    required property var modelData

                    spacing: 12

                    Label { Layout.leftMargin: 8; markup: skill.modelData.name; size: 36 }
                    JiYi { Layout.fillWidth: true; level: skill.modelData.level; KeepClear.mark: KeepClear.Read }
                }
            }
        }

        Divider { Layout.fillWidth: true; visible: root.isHero }
        Repeater {
            model: root.isHero ? root.screen.health : []

            RowLayout {
                id: ailment

                required property var modelData

                spacing: 18

                Seal {
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: 4
                    text: ailment.modelData.kind
                    color: ailment.modelData.lines === "" ? Theme.jade : Theme.crimson
                }
                Label { Layout.fillWidth: true; markup: ailment.modelData.lines; size: 36; color: Theme.crimson }
            }
        }
    }
}
