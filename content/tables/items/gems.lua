-- Gems: prizes of fights, dungeons and the tower, and the stuff of inscriptions. Gives { grade -> keys }.
local catalogue = use "items/catalogue"

local prices = { [4] = 2500, [5] = 6000 }
local gems = { [4] = {}, [5] = {} }

for _, line in ipairs {
  { 4, "青金石", "shi1_lan", "深蓝的底子上洒满金屑，像一小片夜空。研粉填入铭纹，历久不褪。" },
  { 4, "绿松石", "shi1_qing", "色如雨后春水，间有铁线。行商贴身佩着，说能保一路平安。" },
  { 4, "鸡血石", "shi1_hong", "殷红沁入石理，仿佛还没有干。刻印的人爱它，刻兵刃的人更爱它。" },
  { 4, "昆吾石", "shi2_he", "赤褐无光，却能切玉如泥，是琢刻神兵的刀头。" },
  { 4, "先天石", "bi_bai", "出土便是浑圆，中有一孔，不见半点斧凿痕迹。" },
  { 4, "七星石", "pei_hei", "墨色石面上天生七个白点，排得恰如北斗。" },
  { 5, "海魄石", "shi3_lan", "从千寻海底捞起，贴在耳边，隐隐有潮声。" },
  { 5, "天工石", "shi2_zi", "棱面齐整得像是量过，老玉工看了，三天没敢动刀。" },
  { 5, "神照石", "zhu_jin", "暗室里自生微光，对着它打坐，杂念便少。" },
  { 5, "赤日石", "shi2_hong", "石心裹着一团火色，放在雪地上，周遭一尺尽化。" },
  { 5, "月光石", "zhu_bai", "一抹清辉在石中游走，据说随月盈亏。" },
  { 5, "金刚石", "shi2_bai", "至坚之物，能伤万物而万物不能伤它。" },
} do
  local grade, name, png, desc = table.unpack(line)
  catalogue.addItem {
    name = name, type = "玉石", rare = catalogue.grades[grade], png = png, ccost = prices[grade], desc = desc,
    iscailiao = true,
  }
  table.insert(gems[grade], name)
end

return gems
