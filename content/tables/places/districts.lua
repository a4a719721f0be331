-- The districts of the fifteen places. The first district listed for a place is its default one.
--
-- Quests and affairs put their characters in districts that are open and have no host, so hosts are kept to the
-- shops and offices where a visitor would be greeted anyway.

local INDOORS, OUTDOORS = "室内", "野外"

-- A district is { key, shown name, ground }. `adult` keeps it shut until the hero is twenty; `host` speaks on entry;
-- `scene` is the ground on which its people talk and fight, if it is not the plain hall or field.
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
  { "ly_myx", "明月轩", INDOORS, host = "黄珍" },
  { "ly_lsm", "锦衣卫", INDOORS, host = "孙白发" },
  { "ly_wg", "振远武馆", INDOORS },
  { "ly_yxdh", "英雄大会", OUTDOORS, adult = true },
  { "ly_cj", "京郊", OUTDOORS },
  { "ly_fld", "枫林渡", OUTDOORS, scene = "river" },
  { "ly_jqg", "绝情谷", OUTDOORS, scene = "forest", adult = true },
})

place("扬州", {
  { "gs_ylkz", "悦来客栈", INDOORS, scene = "inn" },
  { "gs_cfbj", "厉风镖局", INDOORS, host = "百里行烈" },
  { "gs_wg", "广陵武馆", INDOORS },
  { "gs_zjg", "铸剑谷", OUTDOORS, host = "祝铁山" },
  { "gs_cj", "柳堤", OUTDOORS, scene = "river" },
  { "gs_hg", "壑谷", OUTDOORS, scene = "forest" },
  { "gs_yzw", "东林院", INDOORS, adult = true },
  { "gs_lhyd", "别有洞天", INDOORS, scene = "mine", adult = true },
})

place("成都", {
  { "dl_lmkz", "龙门客栈", INDOORS, scene = "inn" },
  { "dl_ywz", "药王庄", INDOORS, host = "胡青藤" },
  { "dl_zhg", "追魂阁", INDOORS, host = "薛依楼" },
  { "dl_tls", "金光寺", INDOORS },
  { "dl_btsz", "白蛇山庄", INDOORS, adult = true },
  { "dl_cj", "浣花溪", OUTDOORS, scene = "river" },
  { "dl_yt", "月潭", OUTDOORS, scene = "river" },
  { "dl_dxs", "西岭雪山", OUTDOORS, scene = "snow", adult = true },
})

place("普陀山", {
  { "sss_sm", "南天门", OUTDOORS },
  { "sss_fzy", "方丈院", INDOORS },
  { "sss_dxbd", "大雄宝殿", INDOORS },
  { "sss_cjg", "文殊殿", INDOORS },
  { "sss_mrx", "罗汉堂", INDOORS },
  { "sss_zl", "钟楼", INDOORS, adult = true },
  { "sss_mrx2", "木人巷", INDOORS, adult = true },
  { "sss_ml", "紫竹林", OUTDOORS, scene = "forest" },
})

place("三清山", {
  { "wds_jjc", "迎仙坪", OUTDOORS },
  { "wds_zxdd", "三清殿", INDOORS },
  { "wds_df", "丹房", INDOORS },
  { "wds_ywc", "演武坪", OUTDOORS },
  { "wds_yxg", "藏真阁", INDOORS, adult = true },
  { "wds_sl", "万松林", OUTDOORS, scene = "forest" },
})

place("九嶷山", {
  { "hs_sm", "山门", OUTDOORS },
  { "hs_tyt", "听雨堂", INDOORS },
  { "hs_ml", "斑竹林", OUTDOORS, scene = "forest" },
  { "hs_cll", "苍梧岭", OUTDOORS, scene = "forest" },
  { "hs_hsjd", "望日台", OUTDOORS, adult = true },
  { "hs_jsd", "金蛇洞", INDOORS, scene = "mine", adult = true },
})

place("紫霄崖", {
  { "zns_sm", "山门", OUTDOORS },
  { "zns_qxd", "七星殿", INDOORS },
  { "zns_gxt", "观星台", OUTDOORS },
  { "zns_sd", "盘云道", OUTDOORS },
})

place("云梦泽", {
  { "hsrm_gmrk", "芦花渡", OUTDOORS, scene = "river" },
  { "hsrm_zt", "玄女殿", INDOORS },
  { "hsrm_dls", "浣纱阁", INDOORS },
  { "hsrm_dzf", "栖鹭居", INDOORS },
  { "hsrm_hbs", "寒碧室", INDOORS, adult = true },
  { "hsrm_md", "迷雾荡", OUTDOORS, scene = "river" },
})

place("不老峰", {
  { "pmf_sm", "云门", OUTDOORS, scene = "snow" },
  { "pmf_ljg", "长生殿", INDOORS },
  { "pmf_cxg", "餐霞阁", INDOORS },
  { "pmf_ytb", "瑶台", INDOORS, adult = true },
  { "pfm_sl", "雪松林", OUTDOORS, scene = "snow" },
})

place("鸣沙山", {
  { "gmd_sm", "黄沙关", OUTDOORS, scene = "desert" },
  { "gmd_lcd", "罗刹殿", INDOORS },
  { "gmd_yyq", "月牙泉", OUTDOORS, scene = "desert" },
  { "gmd_bsht", "血池", INDOORS, adult = true },
})

place("百花谷", {
  { "mj_rk", "谷口", OUTDOORS },
  { "mj_djt", "花神殿", INDOORS },
  { "mj_yl", "百草庐", INDOORS },
  { "mj_zrd", "藏香洞", INDOORS, scene = "mine", adult = true },
  { "mj_wdl", "枯木林", OUTDOORS, scene = "forest" },
})

place("酆都", {
  { "hmy_sm", "鬼门关", OUTDOORS },
  { "hmy_cdd", "幽冥殿", INDOORS },
  { "hmy_wxl", "望乡楼", INDOORS },
  { "hmy_bht", "白骨堂", INDOORS, adult = true },
  { "hmy_sy", "黄泉路", OUTDOORS },
})

place("饮马川", {
  { "gbzd_dm", "寨门", OUTDOORS },
  { "gbzd_zst", "聚义厅", INDOORS },
  { "gbzd_ywp", "演武棚", INDOORS },
  { "gbzd_yst", "粮草营", INDOORS, adult = true },
  { "gbzd_xsl", "野杏林", OUTDOORS, scene = "forest" },
})

place("蓬莱仙境", {
  { "thd_rk", "仙槎渡", OUTDOORS, scene = "river" },
  { "thd_hsg", "海市阁", INDOORS },
  { "thd_tzf", "听涛峰", OUTDOORS },
  { "thd_mj", "秘境", INDOORS, adult = true, host = "龙岛主" },
})

place("牛家村", {
  { "njc_xy", "林家小院", OUTDOORS },
  { "njc_ck", "村口", OUTDOORS },
  { "njc_hs", "后山", OUTDOORS, scene = "forest" },
})
