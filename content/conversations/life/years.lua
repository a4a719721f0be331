-- The hero alone with the passing years.

local function nextYear()
  call "NextYear2"
end

-- Switches off one reminder: 0 that of the sect's duty, 1 that of the action points.
local function nextYearWithout(reminder)
  return function()
    call("stopAlert", reminder)
    nextYear()
  end
end

conversation("ConfirmNextYear", function()
  local warnings = {}
  if var.ismenpai then table.insert(warnings, "[em6]师门交代的事[/em6]还没办完，拖到明年可要受罚。") end
  if var.isxingdongli then table.insert(warnings, "今年还剩[em6][var=xingdongli]点行动力[/em6]，就此歇下未免可惜。") end
  ask(table.concat(warnings, "\n"), {
    { "进入下一年", nextYear },
    var.ismenpai and { "进入下一年<size=60>  [em7]不再提醒差事[/em7]</size>", nextYearWithout(0) },
    var.isxingdongli and { "进入下一年<size=60>  [em7]不再提醒行动力[/em7]</size>", nextYearWithout(1) },
    { "再等等" },
  })
end)

conversation("GameOver", function()
  say "今年的雪，落得好静。"
  say "方才打了个盹，梦见自己还是十岁。院里的石锁那么沉，怎么也举不起来。"
  say "这一路，赢过，输过；有人同行，有人先走。如今想来，都像是昨天的事。"
  say "有些乏了。就到这里吧。"
  call "GameOverEnd"
end)
