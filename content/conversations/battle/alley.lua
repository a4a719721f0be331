-- The keeper of the wooden-men alley.
local effort = use "lib/effort"
local stepped = use "lib/stepped"

local function explain()
  say "巷中木人早已朽了，如今守关的是本门武僧，三人一阵，一关强似一关。"
  say "施主可邀两位同伴相助。每过一关，老衲便赠几粒菩提子，可助同伴脱胎换骨。"
  say "若能一路打到巷尾，那里有一口铜鼎。抱开它，青龙白虎便烙在臂上了。"
end

local function offer()
  ask("眼前是[em6]第[var=murenxianglv]关[/em6]。若无[em6][var=jianyigongli][/em6]功力，只怕要吃些苦头。", {
    { effort.label "闯关", function()
      if var.xingdongli > 0 then return call "MuRenXiangBattle" end
      say "施主气息已乱，强闯只会伤了根本。来年再来罢。"
    end },
    { "请教巷中规矩", function()
      explain()
      return offer()
    end },
    { "改日再来" },
  })
end

local function outcome()
  if not var.iswin then
    say(pick { "阿弥陀佛。跌一跤，才知道脚下哪里不稳。", "胜负不过一念。这条巷子，总在这里等着施主。" })
    return ask("可要再试一回？", {
      var.xingdongli > 0 and { effort.label "再闯", function() call "MuRenXiangBattle" end },
      { "回去再练" },
    })
  end
  if not var.isfinish then
    say(pick { "善哉。这一关，施主过了。", "好身手。这几粒菩提子，请收下。" })
    return offer()
  end
  narrate "尽头的铜鼎烧得通红。你双臂一合，将它抱在一旁，臂上从此多了一龙一虎。"
  say "六十年了，老衲终于等到有人从那一头走出去。"
  say "此间已无人可守。老衲也该下山，去看看外面的春天了。"
end

local branches = {
  too_easy = function() say "木人巷只为自讨苦吃的人而开。施主这一世路途平顺，不必进去了。" end,
  offer = function()
    say "阿弥陀佛。此处便是木人巷，进去容易，出来却要凭真本事。"
    return offer()
  end,
  outcome = outcome,
  all_cleared = function() say "巷中诸关，施主都已走过。前面的路，老衲指点不了了。" end,
}

stepped.declare("MuRenXiang", stepped.number("MuRenXiang", branches), "step")
