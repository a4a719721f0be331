-- The districts of the fifteen places. The first district listed for a place is its default one.
--
-- Quests and affairs put their characters in districts that are open and have no host, so hosts are kept to the
-- shops and offices where a visitor would be greeted anyway.

local INDOORS, OUTDOORS = "室内", "野外"

-- A district is { key, shown name, ground }. `adult` keeps it shut until the hero is twenty; `host` speaks on entry;
-- `scene` is the ground on which its people talk and fight, if it is not the plain field: every room names its kind
-- (inn, hall, temple, shrine, yamen, medicine, shop, agency, manor, cave, ghost, tower, and the rooms that one band or
-- sect keeps: bandit, granary, flower, cult, den, bloodpool), a wood its trees (forest of pines, forest_bamboo,
-- forest_apricot, forest_bare), a terrace on a mountain (terrace, and drill_terrace where a sect drills), and the content
-- check holds it to that and to the kind that the district's name says.
local function place(didian, districts)
  for index, district in ipairs(districts) do
    row("M_Area", {
      name = district[1],
      chnname = district[2],
      groundtype = district[3],
      didian = didian,
      isdefault = index == 1,
      islock = district.adult,
      unlocktype = "年龄",
      unlockvalue = district.adult and 20 or 0,
      defaultnpc = district.host,
      scene = district.scene,
    })
  end
end

place("京师", {
  { "ly_hlkz", "河洛客栈", INDOORS, scene = "inn" },
  { "ly_lzx", "青石巷", OUTDOORS, scene = "street" },
  { "ly_myx", "明月轩", INDOORS, scene = "shop", host = "黄珍" },
  { "ly_lsm", "锦衣卫", INDOORS, scene = "yamen", host = "孙白发" },
  { "ly_wg", "振远武馆", INDOORS, scene = "hall" },
  { "ly_yxdh", "英雄大会", OUTDOORS, adult = true },
  { "ly_cj", "京郊", OUTDOORS },
  { "ly_fld", "枫林渡", OUTDOORS, scene = "river" },
  { "ly_jqg", "绝情谷", OUTDOORS, scene = "forest", adult = true },
})

place("扬州", {
  { "gs_ylkz", "悦来客栈", INDOORS, scene = "inn" },
  { "gs_cfbj", "厉风镖局", INDOORS, scene = "agency", host = "百里行烈" },
  { "gs_wg", "广陵武馆", INDOORS, scene = "hall" },
  { "gs_zjg", "铸剑谷", OUTDOORS, host = "祝铁山" },
  { "gs_cj", "柳堤", OUTDOORS, scene = "river" },
  { "gs_hg", "壑谷", OUTDOORS, scene = "forest" },
  { "gs_yzw", "东林院", INDOORS, scene = "temple", adult = true },
  { "gs_lhyd", "别有洞天", INDOORS, scene = "cave", adult = true },
})

place("成都", {
  { "dl_lmkz", "龙门客栈", INDOORS, scene = "inn" },
  { "dl_ywz", "药王庄", INDOORS, scene = "medicine", host = "胡青藤" },
  { "dl_zhg", "追魂阁", INDOORS, scene = "den", host = "薛依楼" },
  { "dl_tls", "金光寺", INDOORS, scene = "temple" },
  { "dl_btsz", "白蛇山庄", INDOORS, scene = "manor", adult = true },
  { "dl_cj", "浣花溪", OUTDOORS, scene = "river" },
  { "dl_yt", "月潭", OUTDOORS, scene = "river" },
  { "dl_dxs", "西岭雪山", OUTDOORS, scene = "snow", adult = true },
})

place("普陀山", {
  { "sss_sm", "南天门", OUTDOORS },
  { "sss_fzy", "方丈院", INDOORS, scene = "temple" },
  { "sss_dxbd", "大雄宝殿", INDOORS, scene = "temple" },
  { "sss_cjg", "文殊殿", INDOORS, scene = "temple" },
  { "sss_mrx", "罗汉堂", INDOORS, scene = "temple" },
  { "sss_zl", "钟楼", INDOORS, scene = "tower", adult = true },
  { "sss_mrx2", "木人巷", INDOORS, scene = "hall", adult = true },
  { "sss_ml", "紫竹林", OUTDOORS, scene = "forest_bamboo" },
})

place("三清山", {
  { "wds_jjc", "迎仙坪", OUTDOORS, scene = "terrace" },
  { "wds_zxdd", "三清殿", INDOORS, scene = "shrine" },
  { "wds_df", "丹房", INDOORS, scene = "medicine" },
  { "wds_ywc", "演武坪", OUTDOORS, scene = "drill_terrace" },
  { "wds_yxg", "藏真阁", INDOORS, scene = "tower", adult = true },
  { "wds_sl", "万松林", OUTDOORS, scene = "forest" },
})

place("九嶷山", {
  { "hs_sm", "山门", OUTDOORS },
  { "hs_tyt", "听雨堂", INDOORS, scene = "manor" },
  { "hs_ml", "斑竹林", OUTDOORS, scene = "forest_bamboo" },
  { "hs_cll", "苍梧岭", OUTDOORS, scene = "forest" },
  { "hs_hsjd", "望日台", OUTDOORS, adult = true },
  { "hs_jsd", "金蛇洞", INDOORS, scene = "cave", adult = true },
})

place("紫霄崖", {
  { "zns_sm", "山门", OUTDOORS },
  { "zns_qxd", "七星殿", INDOORS, scene = "shrine" },
  { "zns_gxt", "观星台", OUTDOORS },
  { "zns_sd", "盘云道", OUTDOORS },
})

place("云梦泽", {
  { "hsrm_gmrk", "芦花渡", OUTDOORS, scene = "river" },
  { "hsrm_zt", "玄女殿", INDOORS, scene = "shrine" },
  { "hsrm_dls", "浣纱阁", INDOORS, scene = "manor" },
  { "hsrm_dzf", "栖鹭居", INDOORS, scene = "manor" },
  { "hsrm_hbs", "寒碧室", INDOORS, scene = "cave", adult = true },
  { "hsrm_md", "迷雾荡", OUTDOORS, scene = "river" },
})

place("不老峰", {
  { "pmf_sm", "云门", OUTDOORS, scene = "snow" },
  { "pmf_ljg", "长生殿", INDOORS, scene = "shrine" },
  { "pmf_cxg", "餐霞阁", INDOORS, scene = "tower" },
  { "pmf_ytb", "瑶台", INDOORS, scene = "tower", adult = true },
  { "pfm_sl", "雪松林", OUTDOORS, scene = "snow" },
})

place("鸣沙山", {
  { "gmd_sm", "黄沙关", OUTDOORS, scene = "desert" },
  { "gmd_lcd", "罗刹殿", INDOORS, scene = "cult" },
  { "gmd_yyq", "月牙泉", OUTDOORS, scene = "desert" },
  { "gmd_bsht", "血池", INDOORS, scene = "bloodpool", adult = true },
})

place("百花谷", {
  { "mj_rk", "谷口", OUTDOORS },
  { "mj_djt", "花神殿", INDOORS, scene = "flower" },
  { "mj_yl", "百草庐", INDOORS, scene = "medicine" },
  { "mj_zrd", "藏香洞", INDOORS, scene = "cave", adult = true },
  { "mj_wdl", "枯木林", OUTDOORS, scene = "forest_bare" },
})

place("酆都", {
  { "hmy_sm", "鬼门关", OUTDOORS, scene = "ghost_road" },
  { "hmy_cdd", "幽冥殿", INDOORS, scene = "ghost" },
  { "hmy_wxl", "望乡楼", INDOORS, scene = "ghost" },
  { "hmy_bht", "白骨堂", INDOORS, scene = "ghost", adult = true },
  { "hmy_sy", "黄泉路", OUTDOORS, scene = "ghost_road" },
})

place("饮马川", {
  { "gbzd_dm", "寨门", OUTDOORS },
  { "gbzd_zst", "聚义厅", INDOORS, scene = "bandit" },
  { "gbzd_ywp", "演武棚", INDOORS, scene = "hall" },
  { "gbzd_yst", "粮草营", INDOORS, scene = "granary", adult = true },
  { "gbzd_xsl", "野杏林", OUTDOORS, scene = "forest_apricot" },
})

place("蓬莱仙境", {
  { "thd_rk", "仙槎渡", OUTDOORS, scene = "river" },
  { "thd_hsg", "海市阁", INDOORS, scene = "tower" },
  { "thd_tzf", "听涛峰", OUTDOORS },
  { "thd_mj", "秘境", INDOORS, scene = "tower", adult = true, host = "龙岛主" },
})

place("牛家村", {
  { "njc_xy", "林家小院", OUTDOORS },
  { "njc_ck", "村口", OUTDOORS },
  { "njc_hs", "后山", OUTDOORS, scene = "forest" },
})
