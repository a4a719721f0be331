-- Gear with a name of its own: the prizes of the story, the ring of errands and the tower.
local catalogue = use "items/catalogue"
local forms = use "items/gear_forms"
local smithing = use "items/smithing"

-- Each line: key, the form it takes after, the attribute it always raises, picture, description.
-- The drawings of a `craftable` group survive, and the mysterious merchant deals in them.
local function masterworks(group)
  for _, line in ipairs(group) do
    local name, formKey, favours, png, desc = table.unpack(line)
    local form = forms[formKey]
    smithing.add(form,
      { name = name, grade = group.grade, quality = group.quality, favours = favours, png = png, desc = desc },
      { tuzhi = group.craftable and name or "", canbuy = group.craftable or false })
    if group.craftable then
      catalogue.addBlueprint(name .. "图纸", name, group.grade, smithing.emblems[form.kind],
        "名匠手绘的" .. name .. "图样。" .. desc)
    end
  end
end

-- Well-made work of country smiths.
masterworks { grade = 2, quality = 1,
  { "朴刀", "朴刀", "膂力", "dao5_he", "庄户人家的样式，卸了柄能铡草，装上柄能护院。" },
}
masterworks { grade = 3, quality = 1,
  { "齐眉棍", "齐眉棍", "身法", "gun2_lv", "老藤浸油三年而成，弯成满弓也不折。" },
}
masterworks { grade = 3, quality = 1.12,
  { "破天拳套", "指虎", "膂力", "quan3_hong", "名字起得狂，拳面上的凹痕却都是真的。" },
  { "赤霄剑", "长剑", "根骨", "jian3_hong", "淬火时映了晚霞，剑身从此带一层红晕。" },
  { "百胜刀", "长刀", "体魄", "dao3_hong", "历任主人每胜一场便在刀背刻一道，如今已无处下刀。" },
  { "梅花枪", "花枪", "身法", "qiang1_fen", "枪头五棱，刺在木桩上，留下一朵梅花。" },
  { "混元棍", "长棍", "根骨", "gun3_qing", "棍心灌了水银，抡起来力道自己往梢头走。" },
  { "如意珠", "飞弹", "身法", "anqi4_qing", "十八颗一般轻重，平日串在腕上，谁也不当它是兵器。" },
}

-- The armour of the story's third chapter.
masterworks { grade = 4, quality = 0.92,
  { "明光甲", "札甲", "膂力", "jia5_bai", "胸前两面圆护磨得雪亮，迎着日头叫人睁不开眼。" },
  { "玄武甲", "札甲", "根骨", "jia5_hei", "甲片六角，仿龟背排布，来力都被分到四旁。" },
  { "兽王甲", "皮甲", "体魄", "jia2_jin", "整张虎皮制成，山里的野兽闻见气味便绕道。" },
}

-- The first prizes of the ring of errands.
masterworks { grade = 4, quality = 1.05, craftable = true,
  { "穿云掌套", "刺拳", "身法", "quan2_bai", "薄得看得见掌纹，出掌时不带一丝风声。" },
  { "碧水剑", "长剑", "身法", "jian3_qing", "剑光如一泓活水，沾了血，一振即净。" },
  { "冷月宝刀", "长刀", "根骨", "dao4_bai", "出鞘时满室生寒，刀弧恰似初三的月。" },
  { "鸳鸯刀", "腰刀", "身法", "dao2_fen", "两刀同鞘，合则为一，分则左右相顾。" },
  { "提卢枪", "大枪", "体魄", "qiang3_hei", "边军旧制，枪杆缠丝髹漆，历三代而不朽。" },
  { "火龙枪", "花枪", "膂力", "qiang3_hong", "赤缨长及二尺，舞开来像一条火舌绕身。" },
  { "紫金珊瑚杖", "禅杖", "根骨", "gun5_zi", "杖头枝杈横生，看似摆设，专能锁拿刀剑。" },
  { "盘花棍", "齐眉棍", "体魄", "gun3_fen", "棍身錾满缠枝花纹，手心出汗也不打滑。" },
  { "黑血神针", "飞针", "根骨", "anqi2_hei", "针色乌沉，夜里发出，连发针的人也看不见。" },
  { "峨眉刺", "飞镖", "身法", "anqi3_bai", "两头尖锐，中有指环，脱手时旋转如轮。" },
  { "七翎甲", "软甲", "身法", "jia3_qing", "七种禽鸟的硬翎叠织而成，雨水与刀锋一样滑开。" },
  { "天王甲", "札甲", "膂力", "jia5_hong", "照着山门里的神将打造，肩吞兽首，威风凛凛。" },
}

-- The tower's lower floors.
masterworks { grade = 4, quality = 1.12,
  { "凝碧剑", "长剑", "根骨", "jian3_lv", "在深潭底沉了六十年，捞起时绿意已透入剑脊。" },
  { "鱼肠剑", "短剑", "身法", "jian2_qing", "纹理屈曲，短小得可以藏进一条鱼腹。" },
  { "巨阙剑", "重剑", "膂力", "jian4_he", "刃上缺了一口，依旧没有哪面盾挡得住它。" },
  { "鸣鸿刀", "腰刀", "身法", "dao2_hong", "挥动时声如雁唳，挂在壁上也似要飞去。" },
  { "昆吾刀", "长刀", "根骨", "dao3_he", "赤铜之精所铸，切玉不必用第二刀。" },
  { "青龙偃月刀", "朴刀", "膂力", "dao4_lv", "青龙吞口，刃如半月，没有几百斤力气休想抡动。" },
  { "绿沉枪", "花枪", "身法", "qiang1_lv", "通体漆作浓绿，卧在苔上便寻它不着。" },
  { "沥泉枪", "大枪", "根骨", "qiang3_bai", "在山泉眼里淬成，枪尖终年挂着一滴水。" },
  { "问天枪", "钩镰枪", "膂力", "qiang2_lan", "铸它的人一生不得志，在枪颈上刻满了问句。" },
  { "如意盘龙棍", "齐眉棍", "身法", "gun3_lan", "一条银龙自棍尾盘到棍首，龙脊正好合手。" },
  { "水火囚龙棒", "长棍", "膂力", "gun4_hong", "半截赤红，半截玄黑，一头烫手，一头冰凉。" },
  { "菩提禅杖", "禅杖", "体魄", "gun5_lv", "老僧拄着它走了八万里，杖尾磨短了三寸。" },
  { "霹雳雷火弹", "飞弹", "膂力", "anqi4_hong", "铁壳里填着硝磺，落处一声焦雷。" },
  { "满天星", "飞镖", "身法", "anqi4_lan", "一扬手便是数十点寒光，不知该躲哪一点。" },
  { "极乐神针", "飞针", "根骨", "anqi2_fen", "中针处不痛不痒，反倒有些暖意，这才最是可怕。" },
  { "金丝背心", "软甲", "体魄", "jia2_jin", "金线与发丝绞织，团起来只有拳头大。" },
  { "天罡宝甲", "皮甲", "根骨", "jia4_lan", "三十六枚钢星钉在三十六处要穴之上。" },
  { "龙鳞金胄", "札甲", "膂力", "jia4_jin", "鳞片顺则平滑，逆则倒竖，空手的人不敢碰它。" },
}

-- The tower's middle floors, and the last prizes of the ring.
masterworks { grade = 5, quality = 1.05, craftable = true,
  { "流云桥", "指虎", "根骨", "quan3_qing", "自指节直护到肘，双臂一架，便是一座打不断的桥。" },
  { "千般巧掌套", "刃爪", "身法", "quan4_zi", "指尖藏着十种机括，戴了十年的人也说没有用全。" },
  { "泪痕剑", "短剑", "身法", "jian2_lan", "剑脊上一道水渍似的细纹，怎么磨也磨不去。" },
  { "长生剑", "长剑", "体魄", "jian5_lv", "换了九位主人，位位得享高寿，因为没人敢来寻仇。" },
  { "碧玉刀", "腰刀", "根骨", "dao2_lv", "莹润得像件玩物，吹一根头发过去才知道厉害。" },
  { "霹雳刀", "朴刀", "膂力", "dao5_lan", "开炉那夜雷落在砧上，刀身留下了枝杈般的焦纹。" },
  { "霸王枪", "大枪", "膂力", "qiang4_hei", "连杆带尖一体浑铁，两个壮汉才抬得上兵器架。" },
  { "涯角枪", "花枪", "身法", "qiang1_lan", "取海角天涯无对之意，银锋所指，后发先至。" },
  { "擎天玉柱", "禅杖", "体魄", "gun3_bai", "白如凝脂，坚逾精钢，曾替一座将倾的大殿顶过一夜梁。" },
  { "天机棒", "齐眉棍", "根骨", "gun2_zi", "棒分七节，节节暗藏簧片，长短只在一念之间。" },
  { "孔雀翎", "飞镖", "根骨", "anqi6_qing", "翠羽形的薄刃叠作一束，撒开时绚烂得叫人忘了闪避。" },
  { "暴雨梨花针", "飞针", "身法", "anqi6_bai", "银匣一按，针落如骤雨打花，地上不留一处干净。" },
  { "金缕玉衣", "札甲", "根骨", "jia4_lv", "两千余枚玉片以金丝穿缀，冬暖夏凉，水火不侵。" },
  { "孔雀罗织", "软甲", "身法", "jia3_lv", "翠羽捻线织就，每走一步便换一种颜色。" },
}

-- The tower's upper floors, and a sword that only a master can bestow.
masterworks { grade = 5, quality = 1.18,
  { "天蚕掌套", "刺拳", "根骨", "quan2_lan", "柔若无物，却能空手握住白刃，任它绞转。" },
  { "金蝉掌套", "刃爪", "身法", "quan4_jin", "薄如蝉蜕，对手以为拿住了手腕，掌已到了胸前。" },
  { "铁手", "指虎", "膂力", "quan3_hei", "没有花纹，没有来历，只是从未有人接得住第二拳。" },
  { "真武剑", "长剑", "根骨", "jian3_hei", "剑格铸作龟蛇相缠，在神案前受了两百年香火。" },
  { "倚天剑", "重剑", "膂力", "jian4_qing", "古人梦见长剑耿耿倚在天外，醒来照着梦铸了这一口。" },
  { "紫薇软剑", "短剑", "身法", "jian5_zi", "可以绕指，可以束腰，内力一到便挺得笔直。" },
  { "七星龙渊剑", "长剑", "体魄", "jian5_lan", "俯视剑身，如临深渊，七点星芒在渊底浮沉。" },
  { "割鹿刀", "长刀", "根骨", "dao3_qing", "群雄逐鹿的年月铸成，天下定了，它还没有钝。" },
  { "屠龙刀", "朴刀", "膂力", "dao5_hei", "为斩江中恶蛟而铸，刀成之日，江水退了三尺。" },
  { "龙吟枪", "大枪", "体魄", "qiang3_jin", "枪头中空，刺得够快，便有长吟自其中发出。" },
  { "惊夜枪", "钩镰枪", "身法", "qiang4_zi", "黑杆黑缨，只枪尖一点白，夜战时如流星乍现。" },
  { "绿玉杖", "齐眉棍", "身法", "gun2_qing", "千年竹根化而为玉，轻巧趁手，敲石石开。" },
  { "九现神龙", "长棍", "膂力", "gun4_jin", "棍影一起便分作九道，见首不见尾。" },
  { "绣花针", "飞针", "身法", "anqi2_hong", "与闺中所用一般无二，针鼻上还穿着半截红线。" },
  { "玉峰针", "飞针", "根骨", "anqi2_qing", "雪峰顶的寒玉磨成，入肉即化，无从起出。" },
  { "软猬甲", "皮甲", "体魄", "jia2_zi", "里子软如棉絮，面上细芒密布，打它的人先要吃痛。" },
  { "乌蚕衣", "软甲", "根骨", "jia3_hei", "看去只是一件旧黑衫，万箭过后，抖一抖又是原样。" },
}
