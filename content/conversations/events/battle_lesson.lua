-- The lesson in fighting at nineteen.

local event = use "lib/event"

local function introduction()
  say "[var=zhujuename]，明年你就要下山了。招式练得再熟，没见过真章，终究是纸上谈兵。"
  say "正巧[em6]顾闲云[/em6]先生来访。他是当世名士，肯指点你几句，是你的造化。"
  call("ShowTouXiang", "名士")
  say "指点谈不上，我不过是来躲个清静。可惜，还是叫人追上门了。"
  call("ShowTouXiang", "霍青木高手")
  say "姓顾的！我家主人三次下帖，你三次不到，是瞧不起霍府么？"
  call("ShowTouXiang", "名士")
  say "你家的酒太差。来得也好，我正缺一个喂招的。"
  ask("小友，看仔细了：如何[em6]走位[/em6]，如何[em6]出招[/em6]，我只演这一遍。", {
    event.choice("晚辈仔细看着", "战斗教学演示开始"),
  })
end

local function afterDemonstration()
  say "看明白了？临敌无非两件事：站到该站的地方，再把对手罩进你的招式里。"
  ask("看百遍不如打一遍。我这家仆练过几天拳脚，皮实得很，你同他试试。", {
    event.choice("得罪了", "战斗教学练习开始"),
  })
end

local function afterPractice()
  say "头一回与人动手，能不慌，就算难得。胜负倒在其次。"
  say "记着，江湖上的对手不会点到为止。[em6]功力[/em6]差得太远，就先避一避，不丢人。"
  me "多谢先生，晚辈记下了。"
  say "山高水长。哪天你闯出了名堂，记得请我喝一壶好的。"
  event.send "战斗教学结束"
end

event.conversation("ZhanDouTutor", {
  opening = introduction,
  demonstrated = afterDemonstration,
  practised = afterPractice,
})
