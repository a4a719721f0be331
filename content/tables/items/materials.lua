-- Ores, hunting goods and herbs. Gives { kind -> grade -> keys }; the first key of a grade is its staple.
local catalogue = use "items/catalogue"

local prices = { 20, 50, 120, 300, 750 }

-- Each line: grade, key, picture, description.
local kinds = {
  { "矿石", {
    { 1, "铜矿石", "kuang1_qing", "石面生着绿锈，溪沟里随手可拾。学徒头一回开炉，炼的便是它。" },
    { 1, "锡石", "kuang2_bai", "灰白质软，见火即化。掺进铜水里，刃口才立得住。" },
    { 2, "黑铁矿", "kuang1_hei", "乌沉沉的一块，敲之声闷。江湖上十把刀有七把出自此石。" },
    { 2, "磁石", "kuang2_he", "能隔纸引针。铁匠拿它从砂里拣铁，也磨碎了入炉。" },
    { 3, "镔铁砂", "ding_bai", "细如粟米，闪着银星。折叠锻打百遍，便成精钢。" },
    { 3, "云母", "kuang3_bai", "层层可揭，薄处透光。垫在炉底，火候便匀。" },
    { 4, "乌金矿", "kuang2_jin", "黑中透金，比同样大的铁重上一倍，寻常炭火烧它不红。" },
    { 4, "赤火晶", "kuang3_hong", "采自地火之侧，握久了烫手。投一枚入炉，焰色转青。" },
    { 5, "陨星铁", "kuang1_zi", "随流星坠入大漠，遍体孔窍。铸剑师一生未必得见一回。" },
    { 5, "寒铁髓", "kuang3_lan", "万斤寒铁只得一握，盛夏也凝着白霜。" },
  } },
  { "皮毛", {
    { 1, "野兔皮", "pi1_bai", "又轻又软，三五张才够缝一件坎肩。" },
    { 1, "山雉翎", "yu_he", "褐底黑斑的长翎，可作镖尾，也可絮进衣里。" },
    { 2, "鹿皮", "pi3_he", "硝过之后柔韧耐磨，裹刀柄不滑手，做衣甲不碍身。" },
    { 2, "野牛筋", "si_he", "晒干捶散，一缕便吊得起百斤。缀甲缠柄都少不了。" },
    { 3, "黑熊皮", "pi1_hei", "厚逾半寸，毛根里结满松脂，寻常箭矢射它不透。" },
    { 3, "野蚕丝", "si_jin", "柞林深处的野茧所缫，色泽微黄，越洗越韧。" },
    { 4, "雪豹皮", "pi3_bai", "雪线以上才猎得到，银底墨斑，落雪不沾。" },
    { 4, "犀角", "jiao_hei", "纹理细密，坚而不脆。剖片可以为甲，整支可以为柄。" },
    { 5, "蛟鳞", "lin_qing", "大泽深处老蛟所蜕，片片大如手掌，斧斫只留一道白痕。" },
    { 5, "冰蚕丝", "si_lan", "细得几乎看不见，入火不焦，利刃难断。" },
  } },
  { "草药", {
    { 1, "止血草", "cao1_lv", "田埂路旁到处都是，嚼烂敷上，小伤口片刻便收。" },
    { 1, "甘草", "shen_he", "味甜性平，能调和百药，十张方子九张有它。" },
    { 1, "艾叶", "cao2_qing", "叶背覆着白绒，端午前后采的最好，温经散寒。" },
    { 2, "当归", "shen_jin", "香气浓烈，补血活血。出远门的人总爱带上一包。" },
    { 2, "三七", "guo_hong", "顶结红籽，根如铜皮，是跌打金创的要药。" },
    { 2, "茯苓", "zhi_bai", "生在老松根下，皮黑肉白，宁心安神。" },
    { 3, "何首乌", "shen_hei", "藤蔓夜里相交，块根略具人形，久服须发不白。" },
    { 3, "黄精", "cao2_jin", "九蒸九晒之后甜如蜜饯，山中道人拿它当饭吃。" },
    { 3, "紫灵芝", "zhi_zi", "长在背阴的朽木上，盖面如漆，一年只添一道轮纹。" },
    { 4, "藏红花", "hua_hong", "千朵花才摘得一两花丝，入水金黄，最能化瘀通络。" },
    { 4, "雪莲", "lian_bai", "开在终年不化的冰碛间，五年方得一放。" },
    { 4, "老山参", "shen_bai", "芦头细长，须上缀满珠点，少说也有百年，能吊住将断的一口气。" },
    { 5, "仙鹤草", "cao1_bai", "只生在鹤群栖宿的绝壁上，叶尖一点丹红，药力绵长不绝。" },
    { 5, "龙涎果", "guo_jin", "海雾里结出的金色浆果，异香隔着三层油纸也闻得到。" },
    { 5, "九叶芝", "zhi_hong", "一茎九盖，十年才生一叶。丹家说，得此一株，炉中便成了一半。" },
  } },
}

local materials = {}
for _, kind in ipairs(kinds) do
  local byGrade = { {}, {}, {}, {}, {} }
  materials[kind[1]] = byGrade
  for _, line in ipairs(kind[2]) do
    local grade, name, png, desc = table.unpack(line)
    catalogue.addItem {
      name = name, type = kind[1], rare = catalogue.grades[grade], png = png, ccost = prices[grade], desc = desc,
      iscailiao = true,
    }
    table.insert(byGrade[grade], name)
  end
end

return materials
