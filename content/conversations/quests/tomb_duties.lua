-- The tomb's own duties: sparring with a sister of the sect, and a flower thief drawn into a trap.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("TongXiuGongJin", {
  handed_out = function()
    say(pick {
      "是师父叫你来的？……这一路剑法，我练了三个月，总在第七式上滞住。",
      "你来得正好。一个人练，心法总是走岔，怎么也合不上。",
    })
    me "两人同练，互为臂助。师姐只管放手施为，我来接。"
    ask("那便得罪了，不许让我。", {
      effort.fight("与她过招", "同修共进战斗开始"),
      { "先调息片刻", function() say "也好，我在这里等你。" end },
    })
  end,
  defeated = function()
    narrate "你被她一掌震退，半晌才缓过气来。"
    narrate "她要的是一个接得住的人。这一回，你没能帮上她。"
  end,
  report_due = function()
    narrate "两人拆到百招开外，她剑势一转，第七式顺势而出，竟再无半分滞碍。"
    narrate "她收剑而立，又惊又喜：“成了！……多谢。下回你卡住了，也来找我。”"
    narrate "该回去向师父复命了。"
  end,
})

menu.conversation("ZhuShaYinZei", {
  handed_out = function()
    me "听说姑娘曾与那采花大盗交过手？"
    say "……那晚他翻窗进来，我拔剑便刺，只划破了他的袖子。那人轻功极好，一眨眼就上了房。"
    say "他使的是一路阴狠的掌法。别的我没看清，你再去问问旁人吧，她与他照面的时候比我久。"
    QM "采花大盗调查1"
  end,
  second_witness = function()
    me "姑娘，我为那采花大盗而来。"
    say "那畜生！……我追了他半条街，见他往[em6][var=targetlocation][/em6]的方向逃了。"
    say "听说他这几个月一直躲在那里，专挑夜里出来作恶。你千万当心。"
    QM "采花大盗调查2"
  end,
  hideout = function()
    say "可算等到你了。我在城里盯了他几天，他白日里藏得极深，硬找是找不着的。"
    say "不如设个圈套：我扮作独行的女子，夜里在[em6][var=targetpos][/em6]走动，引他出来。"
    ask("你在暗处接应，他一现身，咱们两人一齐出手。", {
      { "就这么办", function()
        say "好。今夜我便去[var=targetpos]，你随后来找我。"
        QM "采花大盗设计"
      end },
      { "再想想", function() say "也好，我在这里等你拿主意。" end },
    })
  end,
  trap = function()
    call("ShowScenery", "ground/street_night")
    narrate "夜深人静，一条黑影从墙头飘然落下，朝师姐走去。"
    say "嘿嘿，小娘子，这么晚了，一个人在这里做什么？"
    ask("你几时埋伏在这里的？……原来是个圈套！", {
      effort.fight("与师姐合击", "采花大盗战斗开始"),
      { "暂且隐忍", function() narrate "你按住剑柄，没有现身。那人四下张望一阵，又隐入了夜色。" end },
    })
  end,
  defeated = function()
    say "凭你们两个，也想拿我？嘿嘿，后会无期！"
    narrate "那人轻笑一声，翻上屋脊，转眼便没了踪影。你扶起受伤的师姐，心中懊悔不已。"
  end,
  report_due = function()
    narrate "那采花大盗身中数剑，倒在墙根下，再也不能作恶了。"
    say "总算为那些女子讨回了公道。多亏有你。"
    narrate "该回去向师父复命了。"
  end,
})
