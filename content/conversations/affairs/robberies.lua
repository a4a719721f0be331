-- The affairs in which goods change hands by force: an escort beset, an escort robbed, a rich man on tour.

local affair = use "lib/affair"
local rogues = use "lib/rogues"

affair.conversation("A_JieBiaoOne", {
  opening = function()
    call("ShowScenery", "ground/cart")
    narrate "山坳里横着两辆翻倒的镖车，镖旗折成了两截。一个蒙面汉子提刀堵在路口，对面的镖头浑身是血，死死护着车上的箱子。"
    TX "v:robberkey"
    say "识相的就滚远些。这趟镖，老子劫定了。"
    TX "v:chiefkey"
    say "这位朋友，镖局吃的是信义饭。今日若能帮一把，厉风镖局上下记你的情！"
    ask("刀在两人之间，你站哪一边？", {
      affair.fight("护住镖车", "劫镖1帮助A"),
      affair.fight("镖银见者有份", "劫镖1帮助B"),
      affair.leave("江湖事，不沾为好"),
    })
  end,
  escorted = function()
    say "好身手！若不是你，这一车东西连同我这条命，都要交代在这里。"
    say "[var=chenghu]往后路过镖局，报我的名字，茶酒管够。"
    affair.finish()
  end,
  robbed = function()
    say "哈哈，痛快！说好见者有份，这些归你，剩下的弟兄们分了。"
    narrate "镖头被捆在车辕上，一言不发地盯着你。这一眼，你大概会记很久。"
    affair.finish()
  end,
  failure = function()
    narrate "你摔在车辙里，半边身子都麻了。镖车早已不见踪影，只剩一地杂乱的脚印。"
    affair.bear "这一跤，摔得不轻"
  end,
})

affair.conversation("A_JieBiaoTwo", {
  opening = function()
    narrate "镖旗猎猎，一队镖车缓缓行来。押镖的正是[em6][var=duishouname][/em6]，腰间兵刃擦得锃亮。"
    say "朋友一路跟着，是有事指教，还是打这几口箱子的主意？"
    narrate "车辙很深，箱子上贴着封条。跟车的镖师个个手按兵刃，目不斜视。"
    ask("我劝你想清楚。动了这趟镖，便是与我结了死仇。", {
      affair.fight("箱子留下", "劫镖2战斗开始"),
      affair.leave("借道而已，请"),
    })
  end,
  success = function()
    say "好……好得很。这笔账，我[var=duishouname]记下了。"
    narrate "你撬开一口箱子，挑了几件值钱的，扬长而去。身后的骂声追了你二里地。"
    narrate "从此以后，[var=duishouname]再见到你，眼里便只剩下仇恨。"
    affair.finish()
  end,
  failure = function()
    say "就凭你也想劫我的镖？今日饶你一命，回去告诉你的同伙，这条路，有我在。"
    affair.bear "山不转水转"
  end,
})

affair.conversation("A_TuHao", {
  opening = function()
    narrate "一辆大车压得车辙极深，车帘后露出一张油光满面的脸。三个护院前后簇拥，当先那人一身硬功，目光如刀。"
    say "看什么看？这车上的东西，够买你十条命。闪开！"
    ask("护院已经把手按在了刀柄上。", {
      affair.fight("那就拿十条命来换", "土豪抢劫战斗开始"),
      affair.leave("有钱人，惹不起"),
    })
  end,
  success = function()
    say(rogues.address() .. "饶命！东西你尽管拿，我……我家里还有八十岁的老娘……")
    ask("财主跪在地上，磕头如捣蒜。", {
      { "斩草除根<size=60>  [em7]有损侠义[/em7]</size>", function()
        AM "土豪杀死"
        narrate "刀光一闪。你在他怀里又摸出一块玉，随手揣了。"
        affair.finish()
      end },
      { "滚吧", function()
        say(("多谢%s！多谢%s！"):format(rogues.address(), rogues.address()))
        affair.finish()
      end },
    })
  end,
  failure = function()
    say "哼，穷疯了的东西。把他扔到沟里去，咱们走。"
    narrate "大车吱吱呀呀地走远了，车辙里还留着你的血。"
    affair.bear "下回可没这么便宜"
  end,
})
