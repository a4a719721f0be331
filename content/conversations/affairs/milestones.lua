-- The contests that mark a life: the youth heroes' meeting in the capital, and the summit every twenty years.

local affair = use "lib/affair"
local effort = use "lib/effort"
local stepped = use "lib/stepped"

local function summit_fight(text)
  return { effort.label(text), function()
    if effort.can() then AM "华山论剑战斗开始" end
  end }
end

-- Before the first bout: the masters wait, and tell a hero who is not ready so.
local function gathering(is_ready)
  return function()
    narrate "望日台上罡风如刀。四人各据一方，谁也不看谁，却都在等。"
    say "二十年一会，论的是天下第一。来的都是把命押在武上的人。"
    if not is_ready then say "你的功夫，还差着火候。上来，是送死。" end
    return ask("要上台，先过我这一关。", {
      summit_fight "请前辈赐教",
      { "晚辈只是来看看", function() say "看也好。看清楚，二十年后再来。" end },
    })
  end
end

-- Both contests play where they are held, whatever place an earlier affair showed.
local function held_at(scenery)
  return function()
    call "DescribePartner"
    call("ShowScenery", scenery)
  end
end

stepped.declare("A_HuaShanLunJian", stepped.number("A_HuaShanLunJian", {
  too_weak = gathering(false),
  ready = gathering(true),
  next_bout = function()
    say "你已胜了[em6][var=beaten][/em6]场。台下的人，都在看你。"
    return ask("下一个，是我。", {
      summit_fight "请",
      { "容我调息片刻", function() say "去吧。罡风不等人。" end },
    })
  end,
  bout_won = function()
    say "……好。这一场，你赢得干净。"
    say "还有人在等你。歇口气，再去。"
  end,
  defeated = function()
    narrate "你从台边爬起，满口是血。其余几位高手对视一眼，各自拂袖下山。"
    say "今届论剑，到此为止。二十年后，你若还在，再来。"
    affair.finish()
  end,
  champion = function()
    narrate "最后一位高手后退三步，长叹一声，收起兵刃。"
    narrate "山风忽然停了。台下先是一片死寂，随后不知谁喊了一声，满山都是回声。"
    say "天下第一。……这四个字，往后是你的了，也是你的担子。"
    affair.finish()
  end,
}), "step", held_at "place/九嶷山")

local function round()
  call("ShowScenery", "arena")
  narrate "英雄大会的擂台搭在京师城外，四面插满各派的旗子。台下挤满了年轻面孔。"
  say "[var=zhujuename]，你报了名。这一场的对手，是[em6][var=duishou][/em6]。"
  ask("上台么？", {
    { effort.label "上台", function()
      if effort.can() then AM "少年大会战斗开始" end
    end },
    { "稍后再来", function() say "莫误了时辰。" end },
  })
end

stepped.declare("A_ShaoNianDaHui", stepped.number("A_ShaoNianDaHui", {
  round1 = round,
  round2 = round,
  round3 = round,
  bout_over = function()
    if var.iswin then
      say "这一场，[em6][var=winner][/em6]胜！"
    else
      say "这一场，[em6][var=winner][/em6]胜。[var=zhujuename]，回去好好练，下届再来。"
      return affair.finish()
    end
    if var.islast then
      narrate "鼓声大作。台下的少年们挤到台前，有人喊你的名字，有人在抹眼泪。"
      say "三战三捷！本届少年英雄大会的魁首，便是[em6][var=zhujuename][/em6]！"
      AM "少年大会奖品"
      say "诸位，记住这个名字。江湖往后几十年，少不了要听见它。"
      return affair.finish()
    end
    return ask("下一位对手已经在台下候着了。还要接着比么？", {
      { "接着比", function() say "好！请歇息片刻，下一场，见分晓。" end },
      { "见好就收，领了奖品", function()
        AM "少年大会奖品"
        say "也是一条路子。这份奖品，是你应得的。"
        affair.finish()
      end },
    })
  end,
  defeated = function()
    say "胜败乃兵家常事。下届再来。"
    affair.finish()
  end,
}), "step", held_at "place/京师")
