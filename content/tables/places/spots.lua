-- What stands in the districts besides people: places to gather, to train and to do chores, and the bands of
-- outlaws that infest the wilds.

local cast = use "people/cast"

local GATHERING = {
  { "挖矿", { "青石矿脉", "ly_fld" }, { "赤岩矿洞", "gs_hg" }, { "寒潭矿脉", "zns_sd" }, { "雪岭矿坑", "dl_dxs" },
    { "陨星沙坑", "gmd_bsht" } },
  { "采药", { "向阳草坡", "sss_ml" }, { "云崖药圃", "wds_sl" }, { "瘴林药丛", "mj_wdl" }, { "不老峰药田", "pfm_sl" },
    { "仙岛灵圃", "thd_tzf" } },
  { "打猎", { "河滩猎场", "gbzd_xsl" }, { "苍林猎场", "hs_ml" }, { "黑松猎场", "hmy_sy" }, { "雪原猎场", "dl_dxs" },
    { "大泽猎场", "hsrm_md" } },
}
for _, spots in ipairs(GATHERING) do
  for index = 2, #spots do
    cast.fixture { spots[index][1], spots[1], spots[index][2] }
  end
end

-- The chore quest carries these to the room where the work is to be done.
cast.fixture { "砍柴", "砍柴" }
cast.fixture { "挑水", "挑水" }
cast.fixture { "打扫", "打扫" }

-- Each sect, and the village, has a place to train the body and a place to practise arts.
for _, yard in ipairs {
  { "sss_mrx", "石锁", "木人桩" },
  { "wds_ywc", "八卦桩", "试剑石" },
  { "gbzd_ywp", "石碾", "草靶" },
  { "pmf_cxg", "云床", "风铃阵" },
  { "hsrm_dzf", "悬绳", "水镜" },
  { "hmy_wxl", "铁索", "试刀柱" },
  { "mj_yl", "药浴桶", "铜人" },
  { "njc_xy", "磨盘", "兵器架" },
} do
  cast.fixture { yard[2], "练功", yard[1] }
  cast.fixture { yard[3], "练武", yard[1] }
end

-- A band is { weapon, power of each, how many }. The first band of a district gives the whole nest its name.
local function nest(area, shown, bands)
  for index, band in ipairs(bands) do
    cast.fighter {
      area .. shown .. index, "男", band[1], band[2],
      type = "野怪", shown = shown, area = area, exp = band[3], xiayi = -50,
    }
  end
end

-- Young disciples are sent to clear the nest nearest their sect.
local function nearSect(area, shown, firstWeapon, secondWeapon)
  nest(area, shown, { { firstWeapon, 90, 2 }, { secondWeapon, 200, 1 } })
end
nearSect("sss_ml", "山贼", "刀", "棍")
nearSect("wds_sl", "山贼", "刀", "枪")
nearSect("gbzd_xsl", "地痞", "拳", "棍")
nearSect("pfm_sl", "盗贼", "刀", "暗器")
nearSect("hsrm_md", "采花贼", "剑", "暗器")
nearSect("hmy_sy", "流寇", "枪", "刀")
nearSect("mj_wdl", "流氓", "拳", "棍")

nest("ly_fld", "水匪", { { "刀", 800, 2 } })
nest("zns_sd", "剪径客", { { "棍", 1500, 3 } })
nest("hs_cll", "响马", { { "枪", 3200, 3 } })
nest("gs_hg", "盐枭", { { "刀", 6000, 3 } })
nest("gmd_yyq", "沙盗", { { "刀", 11000, 3 } })
nest("thd_tzf", "海寇", { { "剑", 18000, 3 } })
nest("dl_dxs", "雪山盗", { { "枪", 28000, 3 } })
