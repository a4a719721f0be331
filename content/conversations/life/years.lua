-- The hero alone with the passing years.

local function nextYear()
  call "NextYear2"
end

-- A lasting setting has no place among the first answers, where a tap meant to turn the page would switch it unseen:
-- a reminder is switched off only a question further on, or in the options panel, which the warning names and where
-- it is switched on again.
local function quieten()
  local choices = {}
  if var.ismenpai then
    table.insert(choices, { "不再提醒差事", function() call("stopAlert", 0) end })
  end
  if var.isxingdongli then
    table.insert(choices, { "不再提醒行动力", function() call("stopAlert", 1) end })
  end
  table.insert(choices, { "打开设置", function() call "ShowGameOption" end })
  table.insert(choices, { "算了" })
  ask("哪一条提醒不必再有？日后可在「设置」里重新打开。", choices)
end

conversation("ConfirmNextYear", function()
  local warnings = {}
  if var.ismenpai then table.insert(warnings, "[em6]师门交代的事[/em6]还没办完，拖到明年可要受罚。") end
  if var.isxingdongli then table.insert(warnings, "今年还剩[em6][var=xingdongli]点行动力[/em6]，就此歇下未免可惜。") end
  table.insert(warnings, "<size=72>[em7]这些提醒可在「设置」里关掉，也可在那里重新打开。[/em7]</size>")
  ask(table.concat(warnings, "\n"), {
    { "进入下一年", nextYear },
    { "再等等" },
    { "提醒…", quieten },
  })
end)

conversation("GameOver", function()
  say "今年的雪，落得好静。"
  say "方才打了个盹，梦见自己还是十岁。院里的石锁那么沉，怎么也举不起来。"
  say "这一路，赢过，输过；有人同行，有人先走。如今想来，都像是昨天的事。"
  say "有些乏了。就到这里吧。"
  call "GameOverEnd"
end)
