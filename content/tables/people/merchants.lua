-- Everyone who keeps a shop: { key, district, shown name }. A merchant whose given name is 柜 or 小二 greets the hero
-- as an innkeeper would.

local cast = use "people/cast"

local function merchant(entry)
  cast.fixture {
    entry[1], "商人", entry[2],
    shown = entry[3], sex = entry.sex, shengchantype = entry.craft, isshangren = true,
  }
end

merchant { "祝铁山", "gs_zjg", craft = "锻造" }
merchant { "黄珍", "ly_myx", sex = "女" }
merchant { "胡青藤", "dl_ywz", craft = "炼丹" }
merchant { "河洛掌柜", "ly_hlkz", "掌/柜" }
merchant { "悦来掌柜", "gs_ylkz", "掌/柜" }
merchant { "龙门掌柜", "dl_lmkz", "掌/柜", sex = "女" }
merchant { "京师铁匠", "ly_cj", "张铁匠", craft = "锻造" }
merchant { "京师玉商", "ly_lzx", "玉行掌/柜" }
merchant { "京师皮货商", "ly_cj", "皮货/商", craft = "裁缝" }
merchant { "扬州绸缎商", "gs_cj", "绸庄掌/柜", sex = "女", craft = "裁缝" }
merchant { "扬州书贩", "gs_cj", "书贩/老莫" }
merchant { "扬州药商", "gs_cj", "药铺掌/柜", craft = "炼丹" }
merchant { "成都药农", "dl_cj", "采药/老翁" }
merchant { "成都矿商", "dl_cj", "矿行掌/柜" }
merchant { "成都暗器匠", "dl_yt", "唐巧手", craft = "锻造" }
merchant { "西域胡商", "gmd_sm", "西域/胡商" }
merchant { "蓬莱海商", "thd_rk", "蓬莱/海商" }
merchant { "苗寨货郎", "mj_rk", "苗寨/货郎" }
merchant { "饮马川酒贩", "gbzd_dm", "酒棚/小二" }
merchant { "九嶷茶翁", "hs_sm", "九嶷/茶翁" }

-- He moves to the storehouse of the hero's sect when the hero turns twenty.
cast.fixture { "库房执事", "商人", shown = "库房/执事", isshangren = true }
