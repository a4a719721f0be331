-- The hostess offers a video, in words that suit what it pays for.
local offers = {
  ["银两"] = { "[var=chenghu]，一文钱难倒英雄汉。手头若紧，不必同我客气。", "不必了" },
  ["行动力"] = { "瞧你一身风尘。坐下喝盏茶，歇够了再赶路也不迟。", "我还不累" },
  ["真气"] = { "[var=chenghu]且慢。对面那位可不好相与，先定一定神再动手。", "直接开打" },
  ["丹药"] = { "我这里新得了几丸好药，寻常人我还舍不得给。", "改日再说" },
  ["洗髓丹"] = { "学武难，忘武更难。[var=chenghu]若真想放下，我倒有个法子。", "容我再想想" },
  ["延长寿命"] = { "[var=chenghu]，灯油将尽了。可我看你眼里，分明还有未了的事。", "生死有命，随它去吧" },
}

conversation("AD", function()
  local greeting, refusal = table.unpack(offers[var.adstype])
  say(greeting)
  ask("陪我看一段山水小景，便可[em6][var=shouyi][/em6]。[var=hint]", {
    { "观看[var=times]", function() call "PlayAds" end },
    { refusal, function() call "NoAds" end },
  })
end)
