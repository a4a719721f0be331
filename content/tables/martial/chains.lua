-- Chain bonuses. Each level is { value1, value2 }, or a bare value1, and fills the blanks of the chain's text.
local countsOf = {
  LT_1 = { 2 }, LT_2 = { 2 }, LT_23 = { 2, 3 }, LT_24 = { 2, 4 }, LT_246 = { 2, 4, 6 }, LT_35 = { 3, 5 },
  LT_36 = { 3, 6 }, LT_369 = { 3, 6, 9 }, LT_48 = { 4, 8 },
}

-- These two act on other chains and grant no passive of their own.
local withoutPassive = { ["桃花岛"] = true, ["基础"] = true }

local function chain(sectKey, styleKey, title, layout, text, levels)
  local key, counts = sectKey or styleKey, countsOf[layout]
  for level, count in ipairs(counts) do
    local values = type(levels[level]) == "table" and levels[level] or { levels[level] }
    row("M_GLianSuo", {
      name = key, chnname = title, png = key, menpai = sectKey or "无", fengge = styleKey or "无",
      qtytype = layout, lv = level, qty = count, nextqty = counts[level + 1] or count,
      beidong = withoutPassive[key] and "NO" or key, value1 = values[1], value2 = values[2],
      desc = text:gsub("{(%d)}", function(slot) return tostring(values[tonumber(slot)]) end) .. "。",
    })
  end
end

local function sect(key, title, layout, text, levels)
  chain(key, nil, title, layout, text, levels)
end

local function style(key, layout, text, levels)
  chain(nil, key, key, layout, text, levels)
end

sect("少林寺", "菩提门", "LT_369", "战斗中四项基础属性各提升{1}点", { 20, 40, 55 })
sect("武当派", "真武教", "LT_369", "基础拳法与基础剑法的伤害增加{1}点", { 25, 80, 170 })
sect("丐帮", "十方寨", "LT_369", "招式有{1}%几率造成{2}层「脱臼」", { { 40, 2 }, { 60, 3 }, { 80, 5 } })
sect("全真教", "七星观", "LT_24", "战斗开始时获得{1}点真气", { 1, 3 })
sect("华山派", "潇湘剑派", "LT_24", "剑法的伤害提升{1}%", { 7, 16 })
sect("逍遥派", "长生门", "LT_369", "招式每消耗1点真气，恢复{1}%体力", { 1.3, 2.6, 4.2 })
sect("古墓派", "玄女斋", "LT_369", "对男性的伤害提升{1}%", { 5, 8, 11 })
sect("桃花岛", "蓬莱帮", "LT_24", "其他连锁凡需{1}种以上武功的，都可少学一种", { 3, 2 })
sect("日月神教", "幽冥教", "LT_369", "侧击与背击的伤害提升{1}%", { 6, 12, 18 })
sect("五毒教", "百花门", "LT_369", "对手每有一层「中毒」，对你的伤害降低{1}%", { 1.5, 2.5, 3.5 })
sect("明教", "罗刹教", "LT_24", "己方全员的体力上限提升{1}%", { 5, 12 })
sect("白驼山", "断魂庄", "LT_23", "造成的「中毒」持续时间延长{1}%", { 30, 60 })
sect("江湖", "江湖", "LT_1", "江湖武功不超过2种时，受到的伤害降低{1}%", { 10 })
sect("天龙寺", "金光寺", "LT_24", "金光寺招式少耗1点真气，威力提升{1}%", { 5, 20 })
sect("青龙会", "九曜会", "LT_23", "每出手{1}次，下一击造成{2}倍伤害", { { 4, 1.4 }, { 3, 1.6 } })

style("刚猛", "LT_246", "刚猛招式的威力提升{1}%", { 10, 22, 38 })
style("阴柔", "LT_24", "攻击时有机会追加对手当前体力{1}%的伤害", { { 8, 0.1 }, { 12, 0.2 } })
style("灵动", "LT_246", "移动范围增加{1}%", { 12, 25, 40 })
style("千变", "LT_246", "攻击有{1}%几率无视防御", { 10, 20, 32 })
style("御气", "LT_24", "基础拳法、刀法与剑法的范围扩大{1}%", { 20, 45 })
style("致命", "LT_246", "招式有{1}%几率造成{2}%伤害", { { 15, 150 }, { 22, 170 }, { 30, 190 } })
style("反击", "LT_24", "使拳或剑时，有{1}%几率反击近身之敌", { 15, 32 })
style("纯阳", "LT_36", "每有1点真气，伤害提升{1}%", { 2, 4 })
-- The second level adds little to the first: a line of five 玄阴 arts would otherwise never run short of breath in a
-- long duel.
style("玄阴", "LT_35", "使用招式时有{1}%几率返还真气", { 18, 20 })
style("擒拿", "LT_24", "造成的「脱臼」延长{1}%，「封穴」延长{2}%", { { 30, 20 }, { 70, 50 } })
style("剧毒", "LT_369", "「中毒」的伤害提升{1}%", { 20, 45, 80 })
style("寒冰", "LT_24", "对身中「寒气」者的伤害提升{1}%", { 10, 24 })
style("烈焰", "LT_24", "造成的「烈火」延长{1}%，伤害提升{2}%", { { 25, 25 }, { 50, 60 } })
style("破招", "LT_35", "受到攻击时有{1}%几率只受1点伤害", { 9, 17 })
style("化劲", "LT_23", "化去或吸取真气的内功，触发几率提升{1}%", { 25, 50 })
style("调息", "LT_24", "真气恢复速度提升{1}%", { 12, 28 })
style("护体", "LT_246", "遭侧击或背击时，有{1}%几率转身正面接下", { 25, 50, 75 })
style("突袭", "LT_2", "基础暗器也能击中近身之敌", { 0 })
style("基础", "LT_2", "「江湖」连锁不再受武功数量的限制", { 0 })
