-- The heads of the escort agency, the imperial guard and the assassins' lodge, who teach the arts of their houses.
local lessons = use "talk/lessons"
local menu = use "lib/menu"

local function agency(title, lines)
  conversation(title, function()
    local line = pick(lines.greetings)
    while true do
      call "DescribePartner"
      local choices = menu.add_missions({}, stop)
      choices[#choices + 1] = var.partner_teaches and { "学习武功", lessons } or nil
      choices[#choices + 1] = { "闲谈", function() return pick(lines.talk) end }
      choices[#choices + 1] = { "请其品评武功", function() return lines.appraisal end }
      choices[#choices + 1] = { "告辞", stop }
      line = ask(line, choices) or lines.again
    end
  end)
end

agency("YunBiao", {
  greetings = { "哈哈，稀客！厉风镖局的大门，对朋友永远敞着。", "刚从关外回来，靴子里还有沙。坐，喝碗茶！" },
  talk = {
    "我走了三十年镖，丢过一回。那一回赔光了家当，却换来了这块招牌。",
    "枪要长，话要短，腰要弯得下去。做到这三样，天下的路都好走。",
    "镖旗上那个窟窿不许补。那是我师兄拿命留下的。",
  },
  appraisal = "照我们镖行的眼光，你这身功夫，够得上[em6][var=jigou_lvname][/em6]这一等。",
  again = "还有什么事，尽管开口！",
})

agency("LiuShanMen", {
  greetings = { "衙门重地。不是来投案的，就站着说话。", "案卷堆得比人高。给你一盏茶的工夫。" },
  talk = {
    "我这头白发，二十八岁那年一夜熬出来的。案子破了，人没救回来。",
    "锦衣卫的刀，刀背用得比刀刃多。死人是不会招供的。",
    "你们管这叫江湖，我管这叫辖区。",
  },
  appraisal = "步子、呼吸、虎口的茧，都看过了。放在衙门里，你算[em6][var=jigou_lvname][/em6]这一等。",
  again = "还有何事？",
})

agency("ShaShou", {
  greetings = { "进门时你绕开了第三块砖。不错，坐吧。", "把帘子放下。我不喜欢光。" },
  talk = {
    "阁里的人都没有名字。我有，因为总得有个人让仇家去恨。",
    "最好的暗器是耐心。其次才是针。",
    "我养了一盆兰花，七年没开。你看，也有我等不到的东西。",
  },
  appraisal = "若有人买你的命，我会按[em6][var=jigou_lvname][/em6]这一等开价。别紧张，还没有人问过。",
  again = "说。",
})
