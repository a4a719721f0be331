-- The catalogue of martial arts: their levels, shapes and chains, and what a self-made art is drawn from.

enum("WuGongRare", "The grade of a martial art, lowest first.", { "基础", "入门", "进阶", "上乘", "绝门", "绝世" })
enum("AttackAreaType", "The form of an attack: a sector of a ring, or a straight strip.", { "Squald", "Square" })
enum("BuffTarget", "Who receives the battle state that a move lays on.", { "Self", "Target" })
enum("BuffType", "A battle state: six boons, then ten banes.", {
  "猛攻", "坚守", "神速", "神行", "专注", "聚气",
  "内伤", "脱臼", "封穴", "目盲", "中毒", "散攻", "缚足", "寒气", "烈火", "通脉", { "NO", 99 },
})
enum("BeiDongType", "A battle passive, granted by an inner art, a sect chain or a style chain.", {
  "NO", "金钟罩", "纯阳无极功", "擒龙功", "化功大法", "小无相功", "北冥神功", "吸星大法", "五毒神功", "玉女心经",
  "乾坤大挪移", "金雁功", "先天气功", "枯荣禅功", "混元功", "紫霞神功", "斗转星移", "九阳神功", "九阴真经",
  "少林寺", "武当派", "丐帮", "全真教", "华山派", "逍遥派", "古墓派", "日月神教", "五毒教", "明教", "白驼山",
  "江湖", "天龙寺", "青龙会",
  "刚猛", "阴柔", "灵动", "千变", "御气", "致命", "反击", "纯阳", "玄阴", "擒拿", "剧毒", "寒冰", "烈焰", "破招",
  "化劲", "调息", "护体", "突袭",
  "金刚般若功", "真武归藏决", "葬花真经", "轩辕宝典", "化影追魂术", "寒魄功", "琉璃素心经",
})
enum("LianSuoType", "The layout of a chain; the digits are the counts at which its levels are reached.", {
  "LT_1", "LT_12", "LT_2", "LT_23", "LT_24", "LT_246", "LT_35", "LT_36", "LT_369", "LT_48",
})
enum("RandomWuGongName", "The place of a word in a drawn art name: prefix, suffix, or a weapon's closing word.", {
  "前缀", "后缀", "拳", "刀", "剑", "枪", "棍", "暗器",
})
enum("FXType", "The effect shown on a fighter who is hit.", {
  "CartoonyFightAction", "RoundHitBlue", "RoundHitGreen", "RoundHitRed", "RoundHitYellow", "CloudExplosionGreen",
  "CloudExplosionGreenSkull", "MetalHit", "BulletExplosionPink", "ExplosionFireballFire", "FrostExplosionBlue",
  "LaserExplosionFire", "LaserExplosionRed", "LightningExplosionYellow", "MagicSoftExplosionPink",
  "MagicSoftExplosionFire", "ExplosionNovaBlue", "ExplosionNovaFire", "ExplosionNovaGreen", "ExplosionNovaPink",
  "ExplosionNovaSmallBlue", "ExplosionNovaSmallFire", "ExplosionNovaSmallGreen", "ExplosionNovaSmallPink",
  "MagicBuffBlue", "MagicBuffGreen", "MagicBuffYellow", "MagicEnchantBlue", "MagicEnchantYellow", "MagicEnchantGreen",
  "MagicPillarBlastBlue", "MagicPillarBlastYellow", "SwordHitBlueCriticalLegacy", "SwordHitRedCriticalLegacy",
  "SwordHitYellowCriticalLegacy", "MagicSwordHitBlue", "MagicSwordHitGreen", "MagicSwordHitRed", "MagicSwordHitYellow",
  "SwordHitBlue", "SwordHitGreen", "SwordHitRed", "SwordHitYellow", "SwordHitBlueCritical", "SwordHitGreenCritical",
  "SwordHitRedCritical", "SwordHitYellowCritical", "HealOnce", "Hit_blue_1", "Hit_blue_2", "Hit_blue_3", "Hit_line_1",
  "Hit_line_2", "Hit_outer_1", "Hit_outer_2", "Hit_red_1", "Hit_red_2", "Hit_red_3", "Hit_white_1", "Hit_white_2",
  "Hit_white_3", "Hit_white_4", "Hit_yellow_1", "punch_1", "punch_2", "scratch_1", "scratch_2", "slash_1", "slash_2",
  "slash_3", "PoDun", "ZhiMang", "FengXue", { "NO", 999 },
})
enum("SlashFXType", "The effect shown as a move is made; from XiangLongZhang on, big moves over a darkened field.", {
  "Quan_JiChu", "Jian_JiChu", "Dao_JiChu", "Qiang_JiChu", "Gun_JiChu", "AnQi_JiChu",
  "Quan01", "Jian01", "Dao01", "Qiang01", "Gun01", "AnQi01", "Quan02", "Quan03", "Quan04", "Jian02", "Jian03",
  "Dao02", "Dao03", "Qiang02", "Gun02", "AnQi02", "AnQi03", "AnQi04",
  "XiangLongZhang", "KuiHua", "TaiJiQuan", "TaiJiJian", "DuGuJiuJian", "YiYangZhi", "HaMaGong", "XiaoHunZhang",
  "打狗棍", "天机棍", "天女散花", "六脉神剑", "辟邪剑法", "玄铁剑", "如来神掌", "血杀刀", "火焰刀", "金蛇锥", "金蛇剑",
  "达摩棍", "生死符", "神刀斩", "弹指神通", "空明拳", "天山折梅手", "燎原百击", "霸王枪", "天罡神拳", "阎魔神针",
  "惊鸿一剑", { "NO", 999 },
})

entity("M_GWuGong", "One martial art: a move, or an inner art. The hero's self-made art is added in play.", {
  saved = true,
  { "name", "key", "The art's unique key." },
  { "chnname", "string", "The name shown." },
  { "type", "BingQiType", "Its weapon kind; an inner art has no move." },
  { "rare", "WuGongRare", "Its grade." },
  { "liansuo_mp", "LianSuo_MP", "The sect chain that it counts for." },
  { "liansuo_fg1", "LianSuo_FG", "The first style chain that it counts for." },
  { "liansuo_fg2", "LianSuo_FG", "A second style chain, if any." },
  { "cost", "int", "Qi spent by one use of the move." },
  { "slashfx", "SlashFXType", "The effect shown as the move is made." },
  { "hitfx", "FXType", "The effect shown on those it hits." },
  { "buff1", "BuffType", "First state laid on by a hit, as strong as the level's b1value." },
  { "bufftarget1", "BuffTarget", "Who receives the first state." },
  { "buff2", "BuffType", "Second state." },
  { "bufftarget2", "BuffTarget", "Who receives the second state." },
  { "buff3", "BuffType", "Third state." },
  { "bufftarget3", "BuffTarget", "Who receives the third state." },
  { "beidong1", "BeiDongType", "First passive of an inner art, as strong as the level's b1value." },
  { "beidong2", "BeiDongType", "Second passive." },
  { "beidong3", "BeiDongType", "Third passive." },
  { "huodefangfa", "string", "How it is come by, for the encyclopedia." },
  { "attackareaname", "string", "The move's shape, an M_AttackArea key." },
  { "jiange", "int", "What the move takes off the action gauge." },
  { "mingzhong", "int", "The move's hit chance in percent." },
  { "iszichuang", "bool", "It is the hero's self-made art." },
})

entity("M_GWuGongDetail", "One level of one art, with the cost and gains of practising on to the next.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "wugongname", "string", "The art, an M_GWuGong key." },
  { "lv", "int", "The level, 0 to 9." },
  { "xiulianexp", "int", "Not read." },
  { "maxexp", "int", "Martial experience that the step to the next level costs." },
  { "xiulian_lvli", "int", "Strength gained by the step." },
  { "xiulian_gengu", "int", "Constitution gained by the step." },
  { "xiulian_tipo", "int", "Physique gained by the step." },
  { "xiulian_shenfa", "int", "Agility gained by the step." },
  { "xiulian_wuyi", "int", "Mastery of the art's weapon kind gained by the step." },
  { "weili", "float", "The move's power." },
  { "b1value", "int", "Strength of the first state or passive." },
  { "b2value", "int", "Strength of the second." },
  { "b3value", "int", "Strength of the third." },
  { "hp", "int", "An inner art's bonus to stamina; only a fighter's best counts." },
  { "zhenqiup", "float", "An inner art's bonus to qi regeneration in percent; only the best counts." },
})

entity("M_GWeiLi", "Reference values that stand for any art of one grade and level.", {
  { "name", "key", "Row key; not read." },
  { "rare", "WuGongRare", "The grade." },
  { "lv", "int", "The level, 0 to 9." },
  { "avgweili", "float", "The figure by which a fighter's moves are ranked." },
  { "npcshuxing", "int", "The mean attribute from which a generated character reaches this level." },
  { "npcxiuwei", "int", "Cultivation that a generated character earns for reaching it." },
  { "hp", "int", "Stamina that the power rating credits for an inner art." },
  { "zhenqiup", "float", "Qi regeneration in percent that the rating credits for an inner art." },
  { "weili", "float", "Move power that the rating credits." },
})

entity("M_AttackArea", "The shape of a move, sized for a weapon of its kind's reference length.", {
  { "name", "key", "The shape's unique key." },
  { "type", "AttackAreaType", "Sector or strip." },
  { "squald_angle", "int", "The sector's whole opening in degrees." },
  { "squald_max", "int", "The sector's outer radius." },
  { "squald_min", "int", "The sector's inner radius, unless it is filled." },
  { "squald_isfill", "bool", "The sector reaches right up to the fighter." },
  { "square_width", "int", "The strip's length along the aim." },
  { "square_height", "int", "Half the strip's breadth." },
  { "desc", "string", "The shape in words, for the player." },
})

entity("M_GLianSuo", "One level of a chain: the bonus for knowing several arts of one sect or style.", {
  { "name", "key", "The chain's name, shared by all its levels." },
  { "chnname", "string", "The name shown." },
  { "qty", "int", "Arts needed for this level; for the sectless chain, the most that are allowed." },
  { "desc", "string", "The level's effect in words." },
  { "qtytype", "LianSuoType", "The chain's layout of levels." },
  { "lv", "int", "The level, from 1." },
  { "png", "string", "The chain's icon, under Texture/fengge/." },
  { "menpai", "LianSuo_MP", "The key of a sect chain; none on a style chain." },
  { "fengge", "LianSuo_FG", "The key of a style chain; none on a sect chain." },
  { "nextqty", "int", "Arts needed for the next level, or for this one at the top." },
  { "value1", "float", "First parameter of the passive." },
  { "value2", "float", "Second parameter of the passive." },
  { "beidong", "BeiDongType", "The passive granted." },
})

entity("M_GZiChuangWeiLi", "The grade, cost and power of a self-made art within one range of quality.", {
  { "name", "key", "Row key; not read." },
  { "bingqitype", "BingQiType", "The weapon kind." },
  { "rare", "WuGongRare", "The grade that the range gives." },
  { "cost", "int", "The move's qi cost." },
  { "weilimin", "float", "Power at the bottom of the range." },
  { "weilimax", "float", "Power at the top of the range." },
  { "percentmin", "float", "Bottom of the range, inclusive." },
  { "percentmax", "float", "Top of the range, exclusive." },
})

entity("M_GZiChuangBuff", "A battle state that a self-made art of some grade can carry.", {
  { "name", "key", "Row key; not read." },
  { "bufftype", "BuffType", "The state." },
  { "bufftarget", "BuffTarget", "Who receives it." },
  { "value", "int", "Its strength." },
  { "rare", "WuGongRare", "The grade from which this row applies." },
  { "percent", "float", "The factor that carrying it puts on the move's power." },
})

entity("M_GWuGongName", "One word from which names for a self-made art are drawn.", {
  { "name", "key", "The word." },
  { "type", "RandomWuGongName", "Its place in the name." },
})
