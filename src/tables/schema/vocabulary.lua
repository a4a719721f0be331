-- Enums that no column holds but that many features share.

enum("Scene", "The scenes of the game.", { "StartScene", "MainScene", "BattleScene", "BigBattleScene" })
enum("BattleType", "The purpose of a fight, which decides where its result goes.", {
  "切磋", "袭击", "野怪", "任务", "剧情", "比试", "事件", "秘境", "木人巷", "比武", "副本", "自定义",
})
enum("ResultType", "The tone of a result line.", { "GOOD", "BAD", "NORMAL" })
enum("ShengChanResultType", "How well a production turned out.", { "普通", "成功", "大成功" })
enum("BGM", "A music track.", { "Main", "Battle" })
enum("SE", "A sound effect.", {
  "Button", "Win", "Lost", "BeiJi_Quan", "BeiJi_Dao", "BeiJi_Jian", "BeiJi_Qiang", "BeiJi_Gun", "BeiJi_Anqi",
  "OK1", "OK2", "DanYao", "LianGong", "Coin", "Page", "Fail", "Dot",
})
enum("HuoDongType", "A list of activities; the member's name is the list's title.", {
  "活动", "练功", "生产", "委托", "采集", "买卖", "挖矿", "采药", "打猎", "比武", "闭关", "铭刻",
})
enum("Events", "The kinds of random event.", {
  "请求物品", "门派比试", "送礼", "教训", "抢劫", "算命", "求助", "草药换装备", "收材料", "捡包袱", "挑战", "劝诫",
  "矛盾", "私语", "生产道具", "报仇", "杀手", "抓捕", "队友升级", "队友装备", "赠药", "同门问答", "队友问答", "破庙",
  "异性队友",
})
