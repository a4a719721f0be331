-- The random events of the road: strangers, the fortune-teller, and a night in a ruined temple.

local event = use "lib/event"

event.conversation("Event_SiYu", {
  scenery = "place/京师",
  opening = function()
    narrate "茶楼里，邻座的汉子凑过来，压低了嗓子。"
    say "[var=duihua]"
    choose { { "听听便罢", function() event.finish() end } }
  end,
})

event.conversation("Event_TongMenWenDa", {
  scenery = "place/九嶷山",
  opening = function()
    say "[var=zhujue]，你来得正好。老夫考你一件事。"
    say "山下有个恶名在外的人落了水，眼看就要沉下去。你在岸边，救是不救？"
    ask("想好了再答。", {
      { "救", function()
        event.send "救"
        say "善。救人不问出身，这才是我门下弟子。"
        event.finish()
      end },
      { "不救", function()
        event.send "不救"
        say "……恶人便不是人么？你回去好好想想。"
        event.finish()
      end },
    })
  end,
})

event.conversation("Event_QiuZhu", {
  scenery = "ground/cart",
  opening = function()
    narrate "路旁翻倒一辆货车，车夫捂着腿，冲你连连作揖。"
    say "这位好汉！车上是东家托我送去京城的字画，山贼刚走，我这腿又伤了……"
    ask("求你帮我把货送到前面镇上，东家必有重谢！", {
      { "举手之劳", function()
        event.send "帮助"
        say "恩人哪！这点银子，不成敬意。"
        event.finish()
      end },
      { "据为己有", function()
        event.send "据为己有"
        narrate "你把货挑了最好的几件收进包袱。身后的哭喊，越来越远。"
        event.bear "不必理会"
      end },
    })
  end,
})

event.conversation("Event_JianBaoFu", {
  scenery = "ground/street",
  opening = function()
    narrate "巷口落着一个包袱，沉甸甸的。你刚拾起来，一人气喘吁吁地追到跟前。"
    say "那是我的！里头有[em6][var=money][/em6]，我的全副身家！"
    ask("你若不还，我跟你拼了！", {
      { "打开包袱", function()
        event.send "打开包袱"
        narrate "你打开包袱取走银两，把空包袱扔了回去。那人呆立当场。"
        event.finish()
      end },
      { "还你，再贴你[var=money2]", function()
        event.send "归还银两"
        say "你……你是好人哪！"
        event.bear "路上小心"
      end },
      event.choice("想要就来拿", "抢包袱"),
    })
  end,
  success = function()
    say "我认栽……"
    event.send "打开包袱"
    narrate "你把包袱里的银两揣进怀里。"
    event.finish()
  end,
  failure = function()
    say "包袱我拿回来了，你的钱袋也留下吧！"
    event.bear "自认倒霉"
  end,
})

local function fortune(steps)
  if var.step == steps.struck then
    narrate "三日后赶路，你一脚踏空，[var=buwei]重重撞在石上。"
    say "贫道早就说过了。"
    event.bear "算你说中了"
  else
    narrate "一年平安无事。那卦摊，早已不知去向。"
    event.finish()
  end
end

event.conversation("Event_SuanMing", {
  scenery = "place/京师",
  opening = function()
    narrate "街角的卦摊前，算命先生一把拉住了你的袖子。"
    say "慢走！你印堂发黑，今年必有血光之灾。"
    ask("贫道有一道平安符，四百文，可保你无事。", {
      { "求平安", function()
        event.send "求平安"
        say "收好。此符贴身，百邪不侵。"
        event.bear "但愿灵验"
      end },
      { "不理会", function()
        event.send "不理会"
        fortune(steps "Event_SuanMing")
      end },
    })
  end,
  spared = function() fortune(steps "Event_SuanMing") end,
  struck = function() fortune(steps "Event_SuanMing") end,
})

event.conversation("Event_ZengYao", {
  scenery = "place/普陀山",
  opening = function()
    narrate "渡口边，一人打量你片刻，从怀中取出一个瓷瓶。"
    say "[var=chenghu]的伤拖不得。这瓶[em6][var=itemname][/em6]，你拿去用。"
    me "萍水相逢，怎好收你的东西？"
    say "行走江湖，谁没有落难的时候。拿着。"
    choose { { "多谢", function() event.send "收下丹药" end } }
  end,
})

local function night(steps)
  if var.step == steps.robbed then
    narrate "天亮醒来，包袱被人翻过。少了东西。"
    event.bear "自认倒霉"
  elseif var.step == steps.delayed then
    narrate "夜里山路难行，你迷了路，绕了一整天才走出来。"
    event.bear "白走了一天"
  else
    narrate "一夜无事。天亮后，你继续上路。"
    event.finish()
  end
end

event.conversation("Event_PoMiao", {
  scenery = "dusk",
  opening = function()
    narrate "天色已晚，前不着村后不着店。路旁只有一座破庙，门板半塌。"
    narrate "庙里隐约有火光，似乎有人。"
    ask("你身上带着不少值钱的货。", {
      { "进庙歇一晚", function()
        event.send "住"
        night(steps "Event_PoMiao")
      end },
      { "连夜赶路", function()
        event.send "走"
        night(steps "Event_PoMiao")
      end },
    })
  end,
  quiet = function() night(steps "Event_PoMiao") end,
  robbed = function() night(steps "Event_PoMiao") end,
  delayed = function() night(steps "Event_PoMiao") end,
})
