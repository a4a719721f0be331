-- A righteous and an evil master who have come to blows in the open.

local affair = use "lib/affair"

affair.conversation("A_ZhengXie", {
  opening = function()
    narrate "两人剑拔弩张，四周的石栏已被掌风扫塌了一片。"
    say "来得正好！[em6][var=npc2name][/em6]作恶多端，今日不除，后患无穷！"
    TX "v:evilkey"
    say "满口仁义，还不是想抢地盘？这位朋友，你若帮我，好处少不了你的。"
    ask("两人都盯着你。", {
      affair.fight("助[var=npc1name]除害", "正邪帮正战斗开始"),
      affair.fight("助[var=npc2name]一臂之力", "正邪帮邪战斗开始"),
      affair.fight("两位都住手，打赢我再说", "正邪化解矛盾"),
      affair.leave("这浑水，不蹚也罢"),
    })
  end,
  success = function()
    say "今日之辱，我记下了。你我从此势不两立。"
    narrate "你收下了胜者谢你的一份厚礼。"
    affair.finish()
  end,
  reconciled = function()
    say "[var=zhujuechenghu]以一敌二，我们都服了。这口气……暂且咽下。"
    narrate "两人各自拱手，悻悻而去。围观的人都说，你这一手，比打赢谁都难。"
    affair.finish()
  end,
  failure = function()
    say "不自量力。多管闲事的下场，你记住了。"
    affair.bear "技不如人"
  end,
})
