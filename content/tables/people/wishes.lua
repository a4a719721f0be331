-- What friends ask of the hero. Everyone has a rival, whom the bake turns into a letter of challenge at intimacy 200
-- and a duel at 300. The people named here also have an earlier wish of their own, at 100.

local cast = use "people/cast"
use "people/great_sects"
use "people/lesser_sects"
use "people/wanderers"

local ladder = table.move(cast.residents, 1, #cast.residents, 1, {})
table.sort(ladder, function(a, b)
  if a.gongli ~= b.gongli then return a.gongli < b.gongli end
  return a.name < b.name
end)

-- One's rival is the nearest stronger person of another sect; the very strongest look back at the runner-up.
local function rivalOf(position)
  for _, direction in ipairs { 1, -1 } do
    for other = position + direction, direction > 0 and #ladder or 1, direction do
      if ladder[other].menpai ~= ladder[position].menpai then return ladder[other] end
    end
  end
end

for position, resident in ipairs(ladder) do
  row("M_QYTemp", { name = resident.name, target = rivalOf(position).name })
end

local function wishes(who, first)
  first.questtype = "情缘_" .. first.questtype
  for stage, wish in ipairs { first, { questtype = "情缘_挑战书" }, { questtype = "情缘_决战" } } do
    wish.name, wish.juesename, wish.youhaodu = who .. stage, who, 100 * stage
    row("M_QingYuan", wish)
  end
end

-- Collectors want a fine piece, which the bake picks from the shops.
for _, who in ipairs {
  "净岳", "云芷", "柳三娘", "商羽", "沈菱歌", "孟忘川", "花照晚", "冯逐浪", "金算盘", "祝小锤", "樵隐翁", "胡半夏",
  "了因", "慕青萝", "卓青衫", "令狐浪",
} do
  wishes(who, { questtype = "求物" })
end

-- { who, whom they want taught a lesson, reward }
for _, grudge in ipairs {
  { "赵小缨", "侯三棒", "凝碧丹" },
  { "净尘", "彭快刀", "凝碧丹" },
  { "岳湘竹", "崔夜行", "凝碧丹" },
  { "龙银铃", "陶问樵", "雪参丸" },
  { "纪清岚", "厉无咎", "雪参丸" },
  { "殷红烛", "罗半瓢", "雪参丸" },
  { "乔云龙", "雷横江", "清虚丹" },
  { "罂娘", "闻鹤声", "清虚丹" },
  { "关朔宁", "鲁担山", "清虚丹" },
  { "谢孤鸿", "熊镇岳", "紫金丹" },
} do
  wishes(grudge[1], { questtype = "教训", missiontarget = grudge[2], reward = grudge[3] })
end

-- { who, who holds their heirloom, reward }; the holder's friends fight too.
for _, loss in ipairs {
  { "尹开阳", "沙逐驼", "凝碧丹" },
  { "迦陵", "许摇光", "凝碧丹" },
  { "叶听澜", "盘小蛊", "雪参丸" },
  { "白湘", "屠灯儿", "雪参丸" },
  { "曲珊瑚", "赫连烬", "雪参丸" },
  { "百里缨", "麻三更", "雪参丸" },
  { "江采薇", "温如璧", "清虚丹" },
  { "燕九姑", "孟忘川", "清虚丹" },
  { "聂霜刃", "卫长庚", "紫金丹" },
  { "夜停灯", "行远", "紫金丹" },
} do
  wishes(loss[1], { questtype = "传家宝", strparam1 = loss[2], reward = loss[3] })
end
