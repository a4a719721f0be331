import QtQuick
import QtQuick.Layouts
import ui
import "../../screens/shell"

StartFrame {
    id: root

    readonly property var character: screen.character
    readonly property var skills: screen.skills

    function totalOf(column: string): int {
        return skills.reduce((sum, skill) => sum + skill[column], 0)
    }

    title: "人物编辑"
    veil: 0
    actions: Tabs {
        id: tabs

        width: 740
        labels: ["属性", "技艺", "喜好与武功"]
        onChosen: index => current = index
    }

    RowLayout {
        spacing: Theme.gap

        Avatar { implicitWidth: 190; implicitHeight: 190; path: root.character.portrait }
        Label {
            Layout.fillWidth: true
            markup: `<b>${root.character.name}</b>  成长 ${root.character.growthType}  资质 ${root.character.talent}\n`
                + `初始值 ${root.character.chushizhi}  最终值 ${root.character.zuizhongzhi}\n`
                + `名声 ${root.character.fame}  侠义 ${root.character.chivalry}`
        }
    }

    ColumnLayout {
        visible: tabs.current === 0
        Layout.fillHeight: false
        spacing: Theme.gap

        Section { text: "属性成长" }
        Grid {
            columns: 5

            Repeater {
                model: ["", "每级", "零级", "登场", "大成"].concat(...root.screen.growth)

                Label {
                    required property var modelData

                    width: 200
                    height: 76
                    horizontalAlignment: Text.AlignHCenter
                    markup: String(modelData)
                }
            }
        }
        InkButton { Layout.fillWidth: true; text: "随机属性"; onTapped: root.screen.attrRandom() }
    }

    ColumnLayout {
        visible: tabs.current === 1
        Layout.fillHeight: false
        spacing: 14

        Section { text: `技艺  合计 ${root.totalOf("value")}  上限合计 ${root.totalOf("max")}` }
        Repeater {
            model: root.skills.length

            RowLayout {
                id: line

                required property int index
                readonly property var skill: root.skills[index]

                spacing: 40

                Label { markup: line.skill.name }
                Stepper {
                    objectName: "skill" + line.index
                    text: "现为 " + line.skill.value
                    onStepped: by => root.screen.changeSkill(line.index, by)
                }
                Stepper {
                    objectName: "skillMax" + line.index
                    text: "上限 " + line.skill.max
                    onStepped: by => root.screen.changeSkillMax(line.index, by)
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            InkButton { Layout.fillWidth: true; text: "随机技艺"; onTapped: root.screen.jiyiRandom() }
            InkButton { Layout.fillWidth: true; text: "重算资质"; onTapped: root.screen.reCountJiYi() }
        }
    }

    ColumnLayout {
        visible: tabs.current === 2
        Layout.fillHeight: false
        spacing: Theme.gap

        Section { text: "喜好" }
        Grid {
            columns: 3

            Repeater {
                model: root.screen.likes.length

                Toggle {
                    required property int index

                    width: 330
                    text: root.screen.likes[index].name
                    checked: root.screen.likes[index].isLiked
                    onTapped: root.screen.toggleHobby(index)
                }
            }
        }
        InkButton { Layout.fillWidth: true; text: "随机喜好"; onTapped: root.screen.xihaoRandom() }
        Section { text: "武功" }
        Label { Layout.fillWidth: true; markup: root.character.arts }
        InkButton { Layout.fillWidth: true; text: "重配武功"; onTapped: root.screen.next() }
    }

    ToolLog { lines: root.screen.log }
}
