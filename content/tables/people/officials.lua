-- People with an office: instructors, the givers of commissions, hosts, and each sect's nameless disciples and elders.

local cast = use "people/cast"

cast.fighters({ type = "教头", isjiaotou = true, diwei = "长老" }, {
  { "至道", "男", "拳", 16000, menpai = "少林寺", area = "sss_mrx" },
  { "鲁顺陌", "男", "剑", 16000, menpai = "武当派", area = "wds_ywc" },
  { "聂鹰", "男", "棍", 16000, menpai = "丐帮", area = "gbzd_ywp" },
  { "周洛歌", "女", "暗器", 16000, menpai = "逍遥派", area = "pmf_cxg" },
  { "虞佩之", "女", "拳", 16000, menpai = "古墓派", area = "hsrm_dls" },
  { "武鸿柯", "男", "剑", 16000, menpai = "日月神教", area = "hmy_wxl" },
  { "叶海棠", "女", "暗器", 16000, menpai = "五毒教", area = "mj_yl" },
  { "杨峥", "男", "刀", 24000, menpai = "六扇门", area = "ly_lsm" },
  { "王威扬", "男", "枪", 24000, menpai = "长风镖局", area = "gs_cfbj" },
  { "荆无名", "男", "暗器", 24000, menpai = "追魂阁", area = "dl_zhg" },
  { "林教头", "男", "枪", 3000, area = "njc_xy", diwei = "记名弟子", xiayi = 60 },
})

cast.fighters({ type = "委托人", diwei = "护法" }, {
  { "百里行烈", "男", "枪", 40000, menpai = "长风镖局", area = "gs_cfbj" },
  { "孙白发", "男", "刀", 40000, menpai = "六扇门", area = "ly_lsm" },
  { "薛依楼", "女", "暗器", 40000, menpai = "追魂阁", area = "dl_zhg" },
})

-- The old hand at the inn of 京师 who sends a grown hero on the ring of errands.
cast.fighter { "闻人笑", "男", "拳", 26000, area = "ly_hlkz", xiayi = 25 }

cast.fixture { "龙岛主", "百晓生", "thd_mj" }
cast.fixture { "长眉罗汉", "百晓生", "sss_mrx2", shown = "长眉/罗汉", menpai = "少林寺", diwei = "长老" }
-- The tournament brings its host to the ground once the hero is of age.
cast.fixture { "大会主持", "百晓生", shown = "大会/主持" }
cast.fixture { "公孙大娘", "任务NPC橙", sex = "女" }
cast.fixture { "算命先生", "任务NPC橙", shown = "算命/先生" }

-- Sect quests find a sect's extras by the given names 弟子 and 长老. Elders of the orthodox sects must be met at home.
local SECTS = {
  { "少林寺", "菩提门", "男", "拳", gate = "sss_sm" },
  { "武当派", "真武教", "男", "剑", gate = "wds_jjc", hall = "wds_zxdd", store = "wds_yxg" },
  { "丐帮", "十方寨", "男", "棍", gate = "gbzd_dm", hall = "gbzd_zst", store = "gbzd_yst" },
  { "逍遥派", "长生门", "女", "暗器", gate = "pmf_sm" },
  { "古墓派", "玄女斋", "女", "拳", gate = "hsrm_gmrk", hall = "hsrm_zt" },
  { "日月神教", "幽冥教", "男", "剑", gate = "hmy_sm", hall = "hmy_cdd" },
  { "五毒教", "百花门", "女", "暗器", gate = "mj_rk", hall = "mj_djt" },
  { "全真教", "七星观", "男", "剑", gate = "zns_sm", hall = "zns_qxd" },
  { "华山派", "潇湘", "男", "剑", gate = "hs_sm", hall = "hs_tyt" },
  { "明教", "罗刹教", "男", "刀", gate = "gmd_sm", hall = "gmd_lcd" },
  { "桃花岛", "蓬莱帮", "男", "剑", gate = "thd_rk", hall = "thd_hsg" },
}
for _, sect in ipairs(SECTS) do
  local menpai, shown, sex, weapon = table.unpack(sect)
  cast.fighters({ menpai = menpai, shown = shown .. "/弟子", diwei = "入门弟子" }, {
    { menpai .. "弟子1", sex, weapon, 900, area = sect.gate },
    { menpai .. "弟子2", sex, weapon, 2400, area = sect.store },
  })
  if sect.hall then
    cast.fighters({ menpai = menpai, shown = shown .. "/长老", diwei = "长老" }, {
      { menpai .. "长老1", sex, weapon, 7500, area = sect.hall },
      { menpai .. "长老2", sex, weapon, 15000, area = sect.gate },
    })
  end
end

-- The hero spars with three copies of the first extra of a house at once, as a direct disciple of his temple.
cast.fighter { "六扇门捕快1", "男", "刀", 1100, shown = "锦衣卫/校尉", menpai = "六扇门", area = "ly_lsm" }
cast.fighter { "长风镖局镖师1", "男", "枪", 1100, shown = "厉风/镖师", menpai = "长风镖局", area = "gs_cfbj" }
cast.fighter { "姑苏恶霸1", "男", "棍", 2200, shown = "恶霸/打手", xiayi = -60 }

-- The lesson in fighting: the scholar shows how it is done, then the hero tries it on his servant.
cast.fighter { "名士", "男", "剑", 9000, shown = "顾闲云", xiayi = 50 }
cast.fighter { "名士家仆", "男", "拳", 120, shown = "顾府/家仆" }
cast.fighter { "霍青木高手", "男", "刀", 4500, shown = "霍府/刀客" }

-- The sects that a leader may challenge to a duel.
for _, menpai in ipairs { "少林寺", "武当派", "丐帮", "全真教", "华山派", "古墓派" } do
  row("M_MenPaiGuanXi", { name = menpai, menpai = menpai })
end
for _, menpai in ipairs { "逍遥派", "日月神教", "五毒教", "明教" } do
  row("M_MenPaiGuanXi", { name = menpai, menpai = menpai, isfanpai = true })
end
