-- 乔云龙's two turns in the sect's war: the ambush at the valley, and the leader held in the cave.
local affair = use "lib/affair"

-- 汪剑髯 in the reeds above the valley road, then the invaders' captain at the pass.
affair.conversation("A_QiaoYL1", {
  opening = function()
    call("ShowScenery", "ground/forest")
    narrate "谷口的芦苇里伏着上百名[var=bangpai]弟子，人人嘴里咬着一根草茎，不敢出声。"
    say "来了。看那面黑旗——领头的是赫连铁鲁，一口鬼头刀，砍过咱们三个分舵主的脑袋。"
    say "帮主在后山截他们的粮车。这谷口，交给你我。"
    ask("你怕不怕？", {
      { "迎上去", function()
        me "怕。怕他跑了。"
        say "哈！好小子。去，先叫他报上名来。"
        call("AffairMessage", "乔云龙1P01")
      end },
      affair.leave("再看看动静"),
    })
  end,
  challenge = function()
    narrate "黑旗下，一个满脸虬髯的胡人勒住了马，两名护卫一左一右挺枪而出。"
    say "叫花子也敢拦路？中原的门派，降的降，逃的逃，就剩你们这些讨饭的还嘴硬。"
    say "跪下磕三个头，本将军赏你一碗饭吃。"
    ask("刀已出鞘。", {
      affair.fight("这碗饭，你留着自己吃", "乔云龙1战斗开始"),
      affair.leave("退回芦苇里"),
    })
  end,
  success = function()
    say "好掌法！这一掌下去，那赫连铁鲁半年拿不起刀了。"
    say "帮主那边也得手了。这一仗，江湖上要传好几年。"
    narrate "当夜，帮主亲手为你斟了一碗酒，又把降龙掌的后几式，一招一招拆给你看。"
    affair.finish()
  end,
  failure = function()
    say "别逞强！他们人多，先撤，留得青山在。"
    narrate "弟兄们把你从乱军里拖了出来。谷口失守，黑旗插上了山梁。"
    affair.bear "明年，我还会回来"
  end,
})

-- The cave on the mountain: the captors' master at the mouth, then the leader in chains.
affair.conversation("A_QiaoYL2", {
  opening = function()
    call("ShowScenery", "ground/cave")
    narrate "金蛇洞口燃着两堆篝火。一个锦袍人负手而立，身后的洞里隐隐传出铁链声。"
    say "乔云龙？来得正好。老叫花子嘴硬，本王正愁没人劝他。"
    say "你替他磕个头，写一纸降书，本王便放他回去养老。"
    ask("洞里的铁链声停了。", {
      affair.fight("放人", "乔云龙2战斗开始"),
      affair.leave("先回去搬救兵"),
    })
  end,
  success = function()
    narrate "锦袍人退进了黑暗里。你劈开铁链，老帮主靠在石壁上，咧着没牙的嘴笑了。"
    say "嘿嘿，我就知道是你。汪老二呢？又躲在外头喝酒了吧？"
    say "过来。降龙掌最后三掌，老头子压了三十年箱底，今天交给你。"
    me "帮主，先下山养伤要紧。"
    say "伤算什么？掌法带进棺材，那才叫亏。看好了——"
    AM "乔云龙2武功"
    narrate "洞外，汪剑髯提着酒葫芦赶了上来，一见老帮主，扑通跪在了洞口。"
    affair.finish()
  end,
  failure = function()
    say "[var=bangpai]后继无人。回去告诉他们，再拖一年，老叫花子的骨头便喂了这洞里的蛇。"
    narrate "你被打下山崖，挂在一株老松上，才捡回一条命。"
    affair.bear "明年此时，必来救人"
  end,
})
