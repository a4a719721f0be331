-- The random events that trade in goods.

local event = use "lib/event"

local function made(steps)
  if var.step == steps.made then
    say "成了！这[var=liangci][em6][var=itemname][/em6]，是我近年最得意的活计。"
    event.finish()
  else
    say "唉，火候差了一分，料废了。对不住，对不住。"
    event.bear "罢了"
  end
end

event.conversation("Event_ShengChanDaoJu", {
  scenery = "forge",
  opening = function()
    narrate "路边铁铺里炉火正旺，匠人抬头看见你，放下了锤子。"
    say "这位[var=chenghu]，给我[em6][var=cailiao][/em6]，我替你打一[var=liangci][em6][var=itemname][/em6]。"
    ask("十成里有六成把握。成不成，料都得归我。", {
      { "交给你", function()
        event.send "交纳"
        made(steps "Event_ShengChanDaoJu")
      end },
      { "不必了", function()
        say "那便不送了。"
        event.finish()
      end },
    })
  end,
  made = function() made(steps "Event_ShengChanDaoJu") end,
  spoilt = function() made(steps "Event_ShengChanDaoJu") end,
})

event.conversation("Event_CaoYaoHuanZhuangBei", {
  scenery = "place/云梦泽",
  opening = function()
    narrate "泽边，一个满面愁容的人拦住了你。"
    say "家母病重，缺一味药。听说你身上带着[em6][var=itemname][/em6]？"
    ask("我要[var=qty]份。身上没钱，只有这件[em6][var=zhuangbeiname][/em6]，你拿去。", {
      { "换给你", function()
        event.send "交换"
        say "多谢！多谢！"
        event.bear "快回去吧"
      end },
      { "东西你留着，药拿去", function()
        event.send "赠送"
        say "恩人……这份恩情，我记一辈子。"
        event.bear "快回去吧"
      end },
      { "爱莫能助", function()
        say "……打扰了。"
        event.finish()
      end },
    })
  end,
})

event.conversation("Event_ShouCaiLiao", {
  scenery = "ground/inn",
  opening = function()
    narrate "客栈里，一位衣着考究的客人请你过去坐。"
    say "听说你手上有些[var=leixing]。我要[em6][var=itemname][/em6]，出价[em7][var=jiage][/em7]。"
    ask("这价钱，市面上可找不到第二家。", {
      { "成交", function()
        event.send "卖出"
        say "爽快！"
        event.finish()
      end },
      { "不卖", function()
        say "可惜了。"
        event.finish()
      end },
    })
  end,
})
