-- At thirteen the instructor sends the hero out to one of the seven sects.

local sects = {
  { key = "少林寺", name = "菩提门", hint = "拳掌",
    about = "普陀山的[em6]菩提门[/em6]，拳掌刚猛，一身横练最是挨得起打。只是要剃度，戒律也严，做了亏心事便得面壁。",
    farewell = "头发剃了还会长，功夫丢了可捡不回来。去吧，听师父的话。" },
  { key = "武当派", name = "真武教", hint = "刀剑",
    about = "三清山的[em6]真武教[/em6]，剑法刚柔相济，内息绵长。那是名门正派，容不得弟子行差踏错。",
    farewell = "山上清苦，夜里记得添衣。剑要正，人更要正。" },
  { key = "丐帮", name = "十方寨", hint = "枪棒",
    about = "饮马川的[em6]十方寨[/em6]，收的都是天南地北的苦命人。一条棍，一碗酒，不问出身，只讲义气。",
    farewell = "那帮人穷是穷，却从不丢下兄弟。酒少喝些。" },
  { key = "逍遥派", name = "长生门", hint = "暗器",
    about = "不老峰的[em6]长生门[/em6]，身法飘忽，摘叶飞花皆可伤人。他们行事只凭好恶，眼界又高，无名之辈连山门都摸不着。",
    farewell = "峰顶终年是雪，人心也冷些。你自己心里要存着热气。" },
  { key = "古墓派", name = "玄女斋", hint = "拳掌",
    about = "云梦泽的[em6]玄女斋[/em6]，掌法轻灵，专寻人的破绽。斋中都是女子，避世而居，却最恨欺凌弱小之徒。",
    farewell = "有那些师姐照看你，我放心。水乡潮气重，被褥要常晒。" },
  { key = "日月神教", name = "幽冥教", hint = "刀剑",
    about = "酆都的[em6]幽冥教[/em6]，剑走偏锋，出手不留余地。正道提起便咬牙。在那里，心软是要受罚的。",
    farewell = "……路是你自己选的。不论旁人叫你什么，这院门总给你留着。" },
  { key = "五毒教", name = "百花门", hint = "暗器",
    about = "百花谷的[em6]百花门[/em6]，名字好听，谷里却没一朵花是碰得的。暗器淬毒，缠也缠得死人，门中最厌行侠仗义那一套。",
    farewell = "进了谷，别人递的茶先闻一闻。害人的本事学便学了，少用。" },
}

-- True once the hero has settled on this sect.
local function consider(sect)
  call("choseMenPai", sect.key)
  local about = var.menpaifujia == "" and sect.about or sect.about .. "\n" .. var.menpaifujia
  if not var.canjiaru then
    say(about)
    say "可惜，这一家的门你进不去。再看看别家。"
    return false
  end
  return ask(about, {
    { "再听听别家" },
    { "就拜入" .. sect.name, function() return true end },
  })
end

conversation("XuanZeMenPai", function()
  say "[var=zhujueming]，包袱我替你收拾好了。这个小院，装不下你往后的日子。"
  say "我走镖半生，还剩几分薄面，能替你写一封荐书。拜师是一辈子的事，[em6]入了门便不能再改[/em6]。"
  local choices = {}
  for i, sect in ipairs(sects) do
    choices[i] = { sect.name .. "<size=60>  [em7]" .. sect.hint .. "[/em7]</size>", function() return sect end }
  end
  local sect
  repeat
    sect = ask("七家门派，你想听哪一家？", choices)
  until consider(sect)
  say(sect.farewell)
  call("SelectMenPai", sect.key)
end)
