-- The people met in the course of the duties that every sect hands out.

local effort = use "lib/effort"
local menu = use "lib/menu"

conversation("MenPai_ShengChan", function()
  ask("[em6][var=wupin][/em6]做成了？拿来我瞧瞧成色。", {
    { "请过目", function() QM "门派生产选择" end },
    { "弟子再打磨打磨" },
  })
end)

menu.conversation("TiGuanTiaoZhan", {
  handed_out = function()
    say(pick {
      "我在这里叫了三天的阵，偌大一个[var=menpai]，就只会关门念书么？",
      "久闻[var=menpai]威名，今日一见，门倒是修得气派。",
      "又出来一个。先前那两个，是叫人抬回去的吧？",
    })
    me "门前不是撒野的地方。阁下想要什么？"
    ask("要你们那块匾。你赢了，我磕头下山；你输了，匾我扛走！", {
      effort.fight("领教高招", "门派挑战开始"),
      { "你且等着", function() say "等便等。多叫几个帮手来，我也不怕。" end },
    })
  end,
  defeated = function()
    narrate "来人仰天大笑，在[var=menpai]的门柱上刻下名字，扬长而去。"
    narrate "同门默默把你扶了起来，谁也没有责备一句。这件差事，算是办砸了。"
  end,
  report_due = function()
    narrate "来人从尘土里爬起身，朝[var=menpai]的匾额磕了个头，头也不回地走了。"
    me "总算没有辱没师门。该回去复命了。"
  end,
})

local function discipleReports()
  say "可算把您等来了！我们几个扮作脚夫，在这一带守了半个月。"
  say "[em6][var=targetname][/em6]就躲在[em6][var=targetpos][/em6]，改了装束，可走路还是本门的步法。"
  me "你们守住路口。同门一场，我一个人去。"
  QM "门派清理门户弟子报告"
end

local function traitorIsFound()
  say "……这脚步声，我听了十几年。到底还是派你来了。"
  me "师门待你不薄，为什么？"
  say "不薄？我熬了半辈子，真传的边都没摸着。他们不给，我便自己拿。"
  ask("多说无益。你我学的是同一套功夫，且看谁学得到家。", {
    effort.fight("清理门户", "门派清理门户战斗开始"),
    { "容你再活几日", function() say "我跑累了，哪儿也不去。你想好了再来。" end },
  })
end

menu.conversation("QingLiMenHu", {
  handed_out = function()
    if var.isdisciple then discipleReports() else traitorIsFound() end
  end,
  tracked_down = traitorIsFound,
  defeated = function()
    narrate "叛徒的手在你头顶停了很久，到底没有落下。等你醒来，人早已不知去向。"
    narrate "线索就此断了。[var=menpai]的这桩旧案，只好留待来日。"
  end,
  report_due = function()
    narrate "叛徒倒下时，怀里掉出一块[var=menpai]的腰牌，边角已被摩挲得发亮。"
    me "既然舍不得，当初又何必走。……带它回去复命吧。"
  end,
})
