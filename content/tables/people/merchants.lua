-- Everyone who keeps a shop. A merchant greets the hero as a customer when its given name is 柜; any other name gets
-- the storehouse keeper's speech, so shopkeepers' names are split before that last character.

local cast = use "people/cast"

local function merchant(entry)
  cast.fixture {
    entry[1], "商人", entry[2],
    shown = entry[3], sex = entry.sex, shengchantype = entry.craft, isshangren = true,
  }
end

merchant { "祝铁山", "gs_zjg", "祝掌/柜", craft = "锻造" }
merchant { "黄珍", "ly_myx", "黄掌/柜", sex = "女" }
merchant { "胡青藤", "dl_ywz", "胡青藤", craft = "炼丹" }
merchant { "河洛掌柜", "ly_hlkz", "掌/柜" }
merchant { "悦来掌柜", "gs_ylkz", "掌/柜" }
merchant { "龙门掌柜", "dl_lmkz", "掌/柜", sex = "女" }
merchant { "京师铁匠", "ly_cj", "铁铺掌/柜", craft = "锻造" }
merchant { "京师玉商", "ly_lzx", "玉行掌/柜" }
merchant { "京师皮货商", "ly_cj", "皮货掌/柜", craft = "裁缝" }
merchant { "扬州绸缎商", "gs_cj", "绸庄掌/柜", sex = "女", craft = "裁缝" }
merchant { "扬州书贩", "gs_cj", "书肆掌/柜" }
merchant { "扬州药商", "gs_cj", "药铺掌/柜", craft = "炼丹" }
merchant { "成都药农", "dl_cj", "草药掌/柜" }
merchant { "成都矿商", "dl_cj", "矿行掌/柜" }
merchant { "成都暗器匠", "dl_yt", "机巧掌/柜", craft = "锻造" }
merchant { "西域胡商", "gmd_sm", "驼队掌/柜" }
merchant { "蓬莱海商", "thd_rk", "海货掌/柜" }
merchant { "苗寨货郎", "mj_rk", "山货掌/柜" }
merchant { "饮马川酒贩", "gbzd_dm", "酒棚掌/柜" }
merchant { "九嶷茶翁", "hs_sm", "茶寮掌/柜" }

-- He moves to the storehouse of the hero's sect when the hero turns twenty.
cast.fixture { "库房执事", "商人", shown = "库房/执事", isshangren = true }
