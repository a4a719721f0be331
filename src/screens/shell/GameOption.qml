import QtQuick
import QtQuick.Layouts
import ui

WindowFrame {
    id: root

    required property var screen

    title: "设置"
    onDismissed: screen.continueGame()
    actions: InkButton { text: "继续游戏"; primary: true; width: 440; onTapped: root.screen.continueGame() }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        OptionEntry { text: root.screen.bgmText; onTapped: root.screen.bgmClick() }
        OptionEntry { text: root.screen.seText; onTapped: root.screen.seClick() }
        OptionEntry { text: root.screen.menpaiText; onTapped: root.screen.AmenpaiClick() }
        OptionEntry { text: root.screen.xingdongliText; onTapped: root.screen.AxingdongliClick() }
        Divider { Layout.columnSpan: 2; Layout.fillWidth: true }
        OptionEntry { text: "切换存档"; onTapped: root.screen.qieHuanCunDang() }
        OptionEntry { text: "回到标题"; onTapped: root.screen.backToStart() }
        OptionEntry { text: "退隐江湖"; Layout.columnSpan: 2; onTapped: root.screen.newGameClick() }
        OptionEntry { text: "隐私说明"; quiet: true; onTapped: root.screen.SiYin() }
        OptionEntry { text: "用户协议"; quiet: true; onTapped: root.screen.XieYi() }
        Divider { visible: root.screen.isDebug; Layout.columnSpan: 2; Layout.fillWidth: true }
        OptionEntry { visible: root.screen.isDebug; quiet: true; text: "恢复行动力"; onTapped: root.screen.resetXingdongli() }
        OptionEntry { visible: root.screen.isDebug; quiet: true; text: "战斗测试"; onTapped: root.screen.zhandoutest() }
        OptionEntry { visible: root.screen.isDebug; quiet: true; text: "视频测试"; onTapped: root.screen.testAds() }
        OptionEntry { visible: root.screen.isDebug; quiet: true; text: "注册测试"; onTapped: root.screen.testReg() }
        OptionEntry { visible: root.screen.isDebug; quiet: true; text: "登录测试"; onTapped: root.screen.testLogin() }
        OptionEntry { visible: root.screen.isDebug; quiet: true; text: "旧主线"; onTapped: root.screen.olderLine() }
    }
}
