-- Forgetting an art, and the hero's thoughts in seclusion.

conversation("YiWangWuGong", function()
  narrate "服下忘尘丹，[var=wugongname]便会从心头淡去。秘笈可以抄录下来，所费的经验只收得回三成。"
  ask("当真要忘掉这门武功？", {
    { "服丹遗忘", function() call("YiWangWuGong", true) end },
    { "还是留着", function() call("YiWangWuGong", false) end },
  })
end)

-- Only a fully mastered weapon can bear a new art.
local kinds = {
  { "拳掌", "f_quanzhang" }, { "剑法", "f_daojian" }, { "刀法", "f_daojian" },
  { "枪法", "f_qiangbang" }, { "棍法", "f_qiangbang" }, { "暗器", "f_anqi" },
}

local function create()
  local choices = {}
  for _, kind in ipairs(kinds) do
    local word, mastery = kind[1], var[kind[2]]
    if mastery > 99 then
      choices[#choices + 1] = { word, function() call("ziChuangWuGong", word) end }
    end
  end
  choices[#choices + 1] = { "再想想" }
  ask("半生所学在心头一一流过，渐渐汇成一路前人未走过的招式。那是一门……", choices)
end

local function forget()
  ask("这门武功是你的心血，一旦舍弃，所费的经验分毫不还。当真要从头来过？", {
    { "舍弃此功", function() call "yiWangZiChuang" end },
    { "还是留着" },
  })
end

conversation("BiGuan", function()
  if var.ischuangzao then return create() end
  return forget()
end)
