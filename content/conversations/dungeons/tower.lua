-- The keeper of the challenge tower.
local stepped = use "lib/stepped"

local function describeFloor(index)
  call("MiJingStageInfo", index)
  say "守这一层的，是[em6][var=duishou1][/em6]、[em6][var=duishou2][/em6]、[em6][var=duishou3][/em6]留下的影子。"
  return "三人联手，武功[em6][var=tuijian][/em6]。你可以带两位同伴。"
end

local function offerFloors(words)
  local choices = {}
  for index = 0, 2 do
    local floor = var["lv" .. index + 1]
    choices[index + 1] = floor ~= "" and { floor, function()
      ask(describeFloor(index), {
        { "入塔挑战", function() call "MiJingBattle" end },
        { "再斟酌一下", function() offerFloors "不急。想闯哪一层？" end },
      })
    end }
  end
  choices[4] = { "请教塔中规矩", function()
    say "此塔三千层，每层三名守关人。凡在江湖上留过名的，塔里都有他的影子。"
    say "一年只许入塔[em6]三次[/em6]。胜了哪一层，它下面的各层便都算你过了。"
    say "每过[em6]十层[/em6]，老夫有一份薄礼：丹药、神兵、名号，越往上越难得。"
    offerFloors "规矩就这么多。想闯哪一层？"
  end }
  choices[5] = { "改日再来" }
  ask(words, choices)
end

local function greet()
  if var.currentlv == 0 then
    say "[var=menpai]的[var=zhujue]，老夫等你多时了。潮水正好，塔门已开。"
  else
    say "[var=zhujue]，别来无恙。你的名字，如今刻在[em6]第[var=currentlv]层[/em6]的石壁上。"
  end
end

local function judge()
  if var.iswin then
    say(pick { "好身手！", "赢得漂亮。", "后生可畏。" } .. "[em6]第[var=currentlv]层[/em6]已破。[var=jiangli]")
  else
    say(pick {
      "塔中只分胜负，不伤性命。回去想想，输在了哪一招。",
      "差了一口气。塔就在这里，跑不了。",
    })
  end
end

-- What the keeper says after his greeting or his verdict.
local function close()
  if var.isfinish then
    say "三千层尽在你脚下，再往上，便只有天了。老夫守塔一生，总算等到了这一日。"
  elseif not var.cantiaozhan then
    say "今年的三次已用完了。潮退门闭，明年再来罢。"
  else
    offerFloors "今年你还可入塔[em6][var=tiaozhantimes]次[/em6]。想闯哪一层？"
  end
end

stepped.declare("VandorDao", stepped.number("VandorDao", {
  greeting = function()
    greet()
    return close()
  end,
  after_fight = function()
    judge()
    return close()
  end,
}), "step")

conversation("VandorDaoYaoQing", function()
  say "这位便是[var=menpai]的[var=zhujuexing][var=chenghu]？骨格清奇，不枉老夫坐了半个月的船。"
  me "前辈是……"
  say "一个看门的。东海[em6]蓬莱仙境[/em6]有处[em6]秘境[/em6]，其中一座高塔，天下高手都在塔里留了影子。"
  say "每年可闯[em6]三次[/em6]，每过十层，必有厚赠。老夫守了几十年，还没见谁登过顶。"
  me "塔有多高？"
  say "三千层。莫怕，路总是一层一层走的。寻两个信得过的同伴，来岛上找我。"
  call "ShowZhangMen"
  say "此人的来历，连我也摸不透。去见识见识无妨，莫误了门中的事。"
end)
