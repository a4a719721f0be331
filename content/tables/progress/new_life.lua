-- The settings, counters and save slots as they stand before any life is played.
row("M_Option", { name = "本局", diffcult = "普通", zhujue = "普通", alert_menpai = true, alert_xingdongli = true })
row("M_JiGou", { name = "委托" })
row("M_MenPaiInfo", { name = "本派", lv = 1, fangzhen = "无" })

for _, mode in ipairs { { "normal", true }, { "hero", false } } do
  for slot = 1, 3 do
    row("M_CunDangs", { name = mode[1] .. slot, slotid = slot, isnormalmode = mode[2], menpai = "江湖", old = 10 })
  end
end

-- How often in a life an advert may pay for each purpose. A cap above 100 is no cap.
local UNLIMITED = 999
for _, purpose in ipairs {
  { "银两", 10 }, { "行动力", 20 }, { "真气", 30 }, { "高手", UNLIMITED }, { "丹药", 5 }, { "洗髓丹", 5 },
  { "事件负面", UNLIMITED }, { "和解", UNLIMITED }, { "面壁", UNLIMITED }, { "新事件负面", UNLIMITED },
  { "延长寿命", 3 }, { "双倍真元", UNLIMITED },
} do
  row("M_Ads", { name = purpose[1], type = purpose[1], max = purpose[2] })
end
