-- The host of the martial tournament.
local effort = use "lib/effort"
local stepped = use "lib/stepped"

local function explain()
  say "十六位好手捉对较量，胜者进，败者退，四轮决出魁首。"
  say "台上一对一，不许帮手。越往后对手越硬，决赛那位，多半有四万以上的功力。"
  say "上台便有彩头，走得越远，丹药银两越厚。进了四强，还有望得授秘笈。"
end

local function invite()
  ask("[var=daxia]可要代[var=menpai]登台？", {
    { effort.label "登台比武", function()
      if var.xingdongli < 1 then return say "[var=daxia]一脸倦色，这般上台，老夫可不敢担待。" end
      QM "WLDH_START"
      QM "武林大会开始"
    end },
    { "问问规矩", function()
      explain()
      return invite()
    end },
    { "容我再准备准备" },
  })
end

-- By the round in which the hero went out; the fifth is for the champion.
local verdicts = {
  "能站上这座擂台，已是百里挑一。一点盘缠，[var=daxia]莫嫌微薄。",
  "位列八强，[var=daxia]的名字，台下已有不少人记住了。",
  "四强之中有[var=daxia]一席，回到师门，也是大大的光彩。",
  "只差一招，可惜，可惜！不过今日之后，谁还敢小觑[var=daxia]？",
  "四战四捷，群雄束手！老夫主持了半辈子，今日才算开了眼。",
}

local branches = {
  rank_too_low = function()
    say "武林大会五年一届，上台的都是各派的门面。"
    say "[var=daxia]还须在师门做到[em6]嫡传弟子[/em6]，老夫才好把名字写上去。"
  end,
  not_this_year = function()
    say "[var=daxia]来早了。下一届[var=dahui]，要到[em6][var=nian][/em6]才开。"
    if var.dahui ~= "武林大会" then
      say "那是后生们的热闹。待你年满三十、做到嫡传弟子，再来争武林大会的魁首罢。"
    end
    choose { { "问问武林大会的规矩", explain }, { "告辞" } }
  end,
  open = function()
    say "五年之期已到，天下英雄齐聚京师，只等开锣了。"
    return invite()
  end,
  rewarded = function()
    say(verdicts[var.taotairound])
    say "本届大会到此为止。青山不改，五年后再会！"
  end,
  already_held = function() say "擂台都拆了一半啦。[var=daxia]若还没打够，五年后请早。" end,
}

stepped.declare("WuLinDaHui", stepped.number("WuLinDaHui", branches), "step")
