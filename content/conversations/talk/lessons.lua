-- Learning a manual from the character talked to: asked for and paid, or stolen by watching.
local effort = use "lib/effort"

-- By the outcome of a session: a little understood, much understood, all understood.
local TAUGHT = {
  { "形有了，意还差些。回去再琢磨。", "不对，腕子再沉三分。罢了，今日先到这里。" },
  { "一点就透，好悟性！", "正是这样。我当年可没你学得快。" },
  { "能教的都教了。这册[em6][var=xuexiwugongname][/em6]你收进行囊，研读之后便可修炼。" },
}
local STOLEN = {
  { "隔得太远，只瞧见几个影子。", "才看了个起手式，对方便似有所觉，你只得缩回头去。" },
  { "你屏息伏在暗处，把几处关窍看得真真切切。" },
  { "最后一式也对上了。你连夜默写，竟凑成了一册[em6][var=xuexiwugongname][/em6]。" },
}
local MASTERED = 3

local function take_lesson(slot)
  call("SelectWuGong", slot)
  if var.f_qinmidu < 0 then return say "教你？教会了好再来害我么？" end
  if not var.fuhezizhi then return say "你的火候还不到，硬学只会伤了自己。" end
  if not var.enoughgold then return say "束脩是[em6][var=xuexicost][/em6]，备齐了再来吧。" end
  if not effort.can() then return end
  call("ConfirmXueXiWuGong", false)
  say(pick(TAUGHT[var.xuexijieguo]))
  return var.xuexijieguo ~= MASTERED
end

local function steal(slot)
  call("TouShiWuGong", slot)
  if not var.fuhezizhi then return me "根基不够，就是看在眼里，也看不出门道。" end
  if not effort.can() then return end
  call("ConfirmXueXiWuGong", true)
  narrate(pick(STOLEN[var.xuexijieguo]))
  return var.xuexijieguo ~= MASTERED
end

-- Stays with one manual for as long as the sessions go on; true if the hero only looked.
local function study(slot)
  local goes_on, only_looked = true, false
  while goes_on do
    call("SelectWuGong", slot)
    local terms = var.xuexizizhi:find "\n" and var.xuexizizhi or "这[var=xuexiwugongname]不挑根基，肯下功夫便学得会。"
    local progress = var.xuexipercent ~= "" and "\n[var=xuexipercent]" or ""
    goes_on = ask(terms .. progress, {
      { "求教<size=60>  [em7]行动力-1，[var=xuexicost][/em7]</size>", function() return take_lesson(slot) end },
      { "偷师<size=60>  [em7]行动力-1，侠义值-5[/em7]</size>", function() return steal(slot) end },
      { "再想想", function() only_looked = true end },
    })
  end
  return only_looked
end

return function()
  repeat
    call "XueXiWuGong"
    local choices = {}
    while var["wugongname" .. #choices + 1] ~= "" do
      local slot = #choices + 1
      choices[slot] = { var["jiaoxuewugong" .. slot], function() return study(slot) end }
    end
    if #choices == 0 then return "我这几手，须得先有前头的功夫打底。你学全了再来。" end
    choices[#choices + 1] = { "先不学了" }
  until not ask("想学哪一门？", choices)
end
