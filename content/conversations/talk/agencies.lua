-- The heads of the escort agency, the imperial guard and the assassins' lodge, who teach the arts of their houses and
-- hand out their commissions. The same conversation speaks for whoever a live commission sends the hero to: the
-- bandits on the road, the consignee, the one who is hunted.
local effort = use "lib/effort"
local lessons = use "talk/lessons"
local menu = use "lib/menu"
local stepped = use "lib/stepped"

local GIVER, OPPONENT = 0, 1

-- The head's own menu, with the house's commissions while none is under way: while the step is `idle`.
local function chat(lines, idle)
  return function()
    local line = pick(lines.greetings)
    while true do
      call "DescribePartner"
      local choices = menu.add_missions({}, stop)
      if var.mission_step == idle then
        choices[#choices + 1] = { "[em6]" .. lines.ask .. "[/em6]", function()
          if lines.choose() then return stop() end
        end }
      end
      choices[#choices + 1] = var.partner_teaches and { "学习武功", lessons } or nil
      choices[#choices + 1] = { "闲谈", function() return pick(lines.talk) end }
      choices[#choices + 1] = { "请其品评武功", function() return lines.appraisal end }
      choices[#choices + 1] = { "告辞", stop }
      line = ask(line, choices) or lines.again
    end
  end
end

-- The grades of commission that the head trusts the hero with: up to his own standing with the house.
local function difficulties(intro, names, after)
  return function()
    local choices = {}
    for grade = 0, math.min(var.jigou_lv or 0, #names - 1) do
      choices[#choices + 1] = { names[grade + 1], function()
        call("SelectWeiTuoNanDu", grade)
        after()
        return true
      end }
    end
    choices[#choices + 1] = { "改日再说", function() return false end }
    return ask(intro, choices)
  end
end

local function agency(title, lines, branches)
  local idle = steps(title).talk
  branches.talk = chat(lines, idle)
  -- The head speaks of the commission under way, then as usual.
  for name, branch in pairs(branches) do
    if name ~= "talk" then
      branches[name] = function()
        if branch() ~= "stay" and var.mission_jueseid == GIVER then
          var.mission_step = var.mission_step or idle
          return branches.talk()
        end
      end
    end
  end
  stepped.declare(title, stepped.number(title, branches), "mission_step")
end

---------------------------------------------------------------------------------------------------------------------
-- The escort.

local escort = {}

local function set_out()
  call("QuestMessage", "开始运镖")
  call "ShowEscortRide"
  return "stay"
end

function escort.terms()
  say "这趟镖送到[em6][var=weituo_target][/em6]手上。规矩你懂：押金[em6][var=weituo_yajin][/em6]，货到人回，押金原数奉还。"
  return ask("镖车就在后院。什么时候动身？", {
    { effort.label("交押金，这就动身"), function()
      if not var.enoughgold then return say "押金得先交齐，[em6][var=weituo_yajin][/em6]，一文不能少。年底前凑齐了再来。" end
      if not effort.can() then return end
      call("QuestMessage", "运镖押金")
      say "好！镖旗插上，路上报厉风的字号。"
      return set_out()
    end },
    { "容我准备准备", function() say "车不等人，年底前不走，这趟就算黄了。" end },
    { "这趟镖不接了", function()
      call("QuestMessage", "放弃运镖")
      say "哼，押金的事就不提了。下回想好了再来。"
    end },
  })
end

function escort.road()
  if var.mission_jueseid == GIVER then
    say "镖车怎么又回了院里？路上出了岔子？"
    return ask("货还是那车货，人还是那个人。再走一趟，不另算你的工夫。", {
      { "再走一趟", set_out },
      { "回头再说" },
    })
  end
  call("ShowScenery", "ground/forest")
  narrate "前头林子里一声唿哨，十几条汉子拦在道上，刀背拍得啪啪响。"
  say(pick { "此路是我开！留下镖车，放你过去。", "厉风镖局的旗子？爷爷砍的就是这面旗！" })
  while true do
    local bought
    local answer = ask("怎么说？要车，还是要命？", {
      { "拔刀", function() call("QuestMessage", "运镖战斗") return "fight" end },
      { "奉上[em6][var=weituo_shoumai_cost1][/em6]买路钱", function()
        call("QuestMessage", "运镖小贿")
        bought = var.weituo_shoumai_issuccessed
      end },
      { "奉上[em6][var=weituo_shoumai_cost2][/em6]买路钱", function()
        call("QuestMessage", "运镖大贿")
        bought = var.weituo_shoumai_issuccessed
      end },
    })
    if answer == "fight" then return "stay" end
    if bought then
      say "嘿，识相。弟兄们，让道！"
      call("QuestMessage", "继续运镖")
      return "stay"
    end
    say(pick { "就这点？打发要饭的呢！", "钱我收了。车，还是得留下。" })
  end
end

function escort.delivery()
  if var.mission_jueseid == GIVER then
    say "货还在路上，你倒先回来了？送到[em6][var=weituo_target][/em6]手上再说。"
    return
  end
  say(pick { "可算到了！封条没动吧？", "厉风的车？我等了半个月了。" })
  return ask("路上没出什么事吧？", {
    { "货物交割", function()
      call("QuestMessage", "运镖成功")
      say "一件不少。回去替我谢过百里总镖头。"
      return "stay"
    end },
  })
end

function escort.robbed()
  if var.mission_jueseid == OPPONENT then
    say "就这两下子，也敢走镖？车我拉走了，人留着，回去报信吧。"
  else
    say "车丢了。我听说了。"
  end
  call("QuestMessage", "运镖失败")
  if var.mission_jueseid == OPPONENT then return "stay" end
  say "押金抵了货主的损失。走镖的，丢一回就记一辈子。"
end

function escort.report()
  say "回来了！货主捎了信来，说货一件不少。"
  call("QuestMessage", "运镖奖励")
  say "押金、酬劳，都在这儿。厉风镖局说话算话。"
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
  ask = "接镖",
  choose = difficulties("镖有轻重，路有远近。你挑一趟？",
    { "一车布匹", "一箱药材", "一担官盐", "一匣珠宝", "一口红木箱（不许问里头是什么）" }, escort.terms),
}, escort)

---------------------------------------------------------------------------------------------------------------------
-- The arrest and the assassination: one hunt, told by a constable and by an assassin, and answered by two kinds of
-- quarry.

local function hunt(keys, words)
  local steps = {}

  function steps.hunting()
    if var.mission_jueseid == GIVER then
      say(words.briefing)
      return ask(words.asked, {
        { words.go, function() say(words.sendoff) end },
        { "这件事我办不了", function()
          call("QuestMessage", keys.give_up)
          say(words.given_up)
        end },
      })
    end
    call("ShowScenery", "ground/plain")
    say(pick(words.quarry))
    return ask(words.offer, {
      effort.fight(words.fight, keys.fight),
      { "收下[var=weituo_shoumai_cost1]，放你一条生路", function()
        call("QuestMessage", keys.bribe)
        say(words.bribed)
        return "stay"
      end },
      { "先不动手" },
    })
  end

  function steps.won()
    if var.mission_jueseid == GIVER then return say(words.where) end
    say(words.beaten)
    call("QuestMessage", keys.success)
    return "stay"
  end

  function steps.lost()
    if var.mission_jueseid == GIVER then return say(words.where) end
    say(words.escaped)
    call("QuestMessage", keys.failure)
    return "stay"
  end

  function steps.report()
    say(words.report)
    call("QuestMessage", keys.report)
    say(words.paid)
  end

  return steps
end

local arrest = hunt({ give_up = "放弃抓捕", fight = "抓捕开始", bribe = "抓捕受贿", success = "抓捕成功",
  failure = "抓捕失败", report = "抓捕奖励" }, {
  briefing = "海捕文书在此。[em6][var=weituo_target][/em6]，身上背着三条人命，藏了小半年。",
  asked = "要活的。死人不会画押。",
  go = "这就去拿人",
  sendoff = "锁链带上。他若肯跪，就别打断他的腿。",
  given_up = "文书收回。衙门不缺你一个。",
  quarry = { "官府的鹰犬？我躲到这穷地方，你们还不放过！", "又是锦衣卫……我早该想到，这身衣裳瞒不了几天。" },
  offer = "我这儿有件好东西，值你跑十趟腿。收了它，就当没见过我。",
  fight = "跟我回衙门",
  bribed = "东西你拿着。今天这条路，谁也没走过。",
  beaten = "别……别打了。我跟你走，我认。",
  escaped = "锦衣卫也就这点本事！后会无期！",
  where = "人拿到了么？没拿到就别在这儿站着。",
  report = "人犯已经收监，口供也对上了。干得干净。",
  paid = "赏银照数拿去。往后有案子，还找你。",
})

local assassination = hunt({ give_up = "放弃行刺", fight = "行刺开始", bribe = "行刺受贿", success = "行刺成功",
  failure = "行刺失败", report = "行刺奖励" }, {
  briefing = "这张纸条看完就烧。[em6][var=weituo_target][/em6]。有人出了价。",
  asked = "别问为什么。阁里从不问为什么。",
  go = "明白",
  sendoff = "刀要快。心，要更快。",
  given_up = "也好。手软的人，早些退出来，活得长些。",
  quarry = { "……你身上有血腥气。是追魂阁的人吧。", "我就知道，那笔账总有人来收。" },
  offer = "他出多少，我出双倍。这件东西先押在你手里，够不够买我的命？",
  fight = "拔刀",
  bribed = "多谢……我今夜就走，再也不回这里了。",
  beaten = "原来……是这么个死法。也好，不疼。",
  escaped = "追魂阁的刀，也不过如此。回去告诉买主，我还活着。",
  where = "事还没成。别在这儿站着。",
  report = "买主已经验过了。干净，没留尾巴。",
  paid = "银子在这儿。出了这道门，你我不认识。",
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
  ask = "领海捕文书",
  choose = difficulties("案子按凶险分等。你要哪一等的？",
    { "偷鸡摸狗的毛贼", "拦路剪径的强人", "流窜三州的飞贼", "杀官劫狱的大盗", "朝廷钦犯" }, arrest.hunting),
}, arrest)

agency("ShaShou", {
  greetings = { "进门时你绕开了第三块砖。不错，坐吧。", "把帘子放下。我不喜欢光。" },
  talk = {
    "阁里的人都没有名字。我有，因为总得有个人让仇家去恨。",
    "最好的暗器是耐心。其次才是针。",
    "我养了一盆兰花，七年没开。你看，也有我等不到的东西。",
  },
  appraisal = "若有人买你的命，我会按[em6][var=jigou_lvname][/em6]这一等开价。别紧张，还没有人问过。",
  again = "说。",
  ask = "接一桩买卖",
  choose = difficulties("价码随人头走。你接哪一档？",
    { "黄签：市井无赖", "青签：地方豪强", "白签：一派高手", "红签：成名人物", "黑签：不可说" }, assassination.hunting),
}, assassination)
