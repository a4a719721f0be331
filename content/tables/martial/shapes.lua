-- Attack shapes, on a field 800 across where a fighter walks 100 to 200 a turn.
-- A shape that catches several foes, or strikes from afar, leaves the move a smaller share of its power.
local shares = {}

local function sector(name, share, angle, inner, outer, desc)
  shares[name] = share
  row("M_AttackArea", {
    name = name, type = "Squald", desc = desc,
    squald_angle = angle, squald_min = inner, squald_max = outer, squald_isfill = inner == 0,
  })
end

local function strip(name, share, length, halfBreadth, desc)
  shares[name] = share
  row("M_AttackArea", { name = name, type = "Square", square_width = length, square_height = halfBreadth, desc = desc })
end

sector("基础拳掌", 1, 90, 0, 115, "贴身扇面")
sector("短打", 1.08, 60, 0, 125, "贴身窄扇")
sector("推掌", 1, 120, 0, 145, "身前扇面")
sector("回环", 0.92, 360, 0, 135, "周身一圈")
sector("排浪", 0.9, 110, 0, 230, "身前大扇面")
strip("指劲", 0.97, 250, 22, "细长直线")
strip("掌风", 0.92, 280, 60, "宽阔直线")

sector("基础刀剑", 1, 100, 0, 150, "近身扇面")
sector("斜劈", 1.06, 60, 0, 175, "近身窄扇")
sector("横斩", 0.96, 180, 0, 165, "身前半圆")
sector("旋身", 0.9, 360, 0, 165, "周身一圈")
sector("弧月", 0.93, 140, 70, 235, "月牙弧面")
strip("直刺", 1.04, 215, 28, "短促直线")
strip("贯虹", 0.94, 330, 42, "狭长直线")
sector("剑幕", 0.86, 160, 0, 260, "身前大半圆")

sector("基础枪棒", 1, 60, 55, 210, "中距扇面")
sector("点戳", 1.08, 30, 50, 240, "中距窄扇")
sector("横扫", 0.95, 160, 50, 215, "中距半圆")
sector("车轮", 0.88, 360, 45, 215, "周身圆环")
strip("长驱", 1, 310, 32, "狭长直线")
strip("破阵", 0.9, 380, 62, "宽长直线")
sector("席卷", 0.86, 200, 0, 265, "身前大半圆")

sector("基础暗器", 1, 18, 150, 390, "远距窄扇")
sector("点射", 1.06, 12, 130, 440, "极远细扇")
sector("散花", 0.92, 55, 110, 350, "远距扇面")
sector("近撒", 0.95, 100, 0, 230, "身前扇面")
sector("星环", 0.84, 360, 110, 300, "远距圆环")
sector("骤雨", 0.86, 75, 70, 430, "远距大扇面")
strip("穿杨", 0.98, 470, 22, "极远直线")

return shares
