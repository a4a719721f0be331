-- The masters: recluses beyond the ordinary ranks, who only exchange a word with the hero unless the life is played
-- on 噩梦, where they can be befriended like anyone else.

local cast = use "people/cast"

local function master(greeting, entry)
  entry.type = "高人"
  entry.zuizhongzhi = entry.zuizhongzhi or 990
  cast.fighter(entry)
  row("M_NPC_Word", { name = entry[1], juesename = entry[1], word = greeting })
end

master("山上的松树，没有一棵是急着长成的。你也不必急。", {
  "抱朴真人", "男", "剑", 88000, shown = "抱朴/真人", menpai = "武当派", diwei = "掌门", area = "wds_df",
  changzhangtype = "真平均", wugongtype = "武当祖师",
})
master("老夫忘了自己的岁数，倒还记得昨日那盘棋输在哪一着。", {
  "不老仙翁", "男", "暗器", 86000, shown = "不老/仙翁", menpai = "逍遥派", diwei = "掌门", area = "pmf_ytb",
  changzhangtype = "身法体魄", wugongtype = "逍遥子",
})
master("灯在心里，风便吹不着。施主的那一盏，可还亮着？", {
  "心灯大师", "男", "拳", 72000, shown = "心灯/大师", menpai = "天龙寺", diwei = "长老", area = "dl_tls",
  changzhangtype = "根骨", wugongtype = "一灯",
})
master("布袋里装过冷饭，也装过十万弟兄的生计。娃娃，带酒了没有？", {
  "汪剑髯", "男", "棍", 62000, menpai = "丐帮", diwei = "长老", area = "ly_jqg", changzhangtype = "膂力", xiayi = 80,
  zuizhongzhi = 950, wugongtype = "洪七公",
})
master("剑招是写给人看的，风从不照着谱子吹。", {
  "风轻云", "男", "剑", 84000, menpai = "华山派", diwei = "长老", area = "hs_jsd", changzhangtype = "膂力身法",
  zuizhongzhi = 999, wugongtype = "风清扬",
})
master("这口钟，老衲撞了六十年。昨夜才头一回听清它响。", {
  "闻钟", "男", "拳", 90000, menpai = "少林寺", diwei = "长老", area = "sss_zl", changzhangtype = "体魄根骨",
  wugongtype = "少林祖师",
})
master("星子一夜挪一分，人一辈子能挪几分？贫道还在算。", {
  "步虚道人", "男", "剑", 78000, shown = "步虚/道人", menpai = "全真教", diwei = "长老", area = "zns_gxt",
  changzhangtype = "根骨", wugongtype = "全真祖师",
})
master("我等的船四十年前就该到了。你既不是撑船的，便轻些走路。", {
  "湘水夫人", "女", "剑", 80000, shown = "湘水/夫人", menpai = "古墓派", diwei = "长老", area = "hsrm_hbs",
  changzhangtype = "身法", wugongtype = "阿箐",
})
master("生死簿上没有你的名字。别高兴，是我还没想好写在哪一页。", {
  "崔判", "男", "刀", 82000, menpai = "日月神教", diwei = "长老", area = "hmy_bht", changzhangtype = "根骨膂力",
})
master("好看的花别碰，不好看的更别碰。婆婆种的，哪一株都不白长。", {
  "曼陀婆婆", "女", "暗器", 76000, shown = "曼陀/婆婆", menpai = "五毒教", diwei = "长老", area = "mj_zrd",
  changzhangtype = "体魄根骨",
})
master("沙子埋过三座城，没埋住我。你身上水气太重，走不远的。", {
  "迦楼罗", "男", "刀", 74000, menpai = "明教", diwei = "长老", area = "gmd_bsht", changzhangtype = "膂力",
})
master("钩是直的，饵是没有的。我钓的是潮水，你莫惊了它。", {
  "钓鳌客", "男", "棍", 70000, shown = "钓鳌/客", area = "thd_tzf", changzhangtype = "体魄", xiayi = 20,
  zuizhongzhi = 960, wugongtype = "北丑",
})
master("当年一杆枪守过一座关。如今嘛，拿它晾衣裳正好。", {
  "秦霜旗", "女", "枪", 68000, area = "dl_dxs", changzhangtype = "膂力身法", xiayi = 85, zuizhongzhi = 960,
  wugongtype = "南贤",
})
master("天下第一？那年我醉着，听说是让给别人了。", {
  "醉石翁", "男", "拳", 66000, shown = "醉石/翁", area = "gs_lhyd", xiayi = 5, zuizhongzhi = 950,
  wugongtype = "斗酒仙",
})
