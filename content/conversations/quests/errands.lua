-- The ring of errands. 闻人笑 of the 河洛客栈 starts it; after that whoever receives a finished errand pays for it and
-- asks the next favour. The people are whoever the chain falls on, so each speaks as their chivalry makes them.
local effort = use "lib/effort"
local menu = use "lib/menu"
local rogues = use "lib/rogues"

local LETTER, GOODS, GATHERING, PRODUCTION, SPAR, LESSON, SCOUTING = 1, 2, 3, 4, 5, 6, 7

-- A line in the voice of the one talked to: the upright, the crooked, or anyone in between.
local function voiced(lines)
  local chivalry = var.partner_chivalry or 0
  if chivalry >= 30 then return pick(lines.upright) end
  if chivalry < 0 then return pick(lines.crooked) end
  return pick(lines.plain)
end

-- The pay, and the next favour from the same mouth.
local function claim(thanks)
  say(voiced(thanks))
  QM "跑环奖励"
  say "[var=nexthuan]"
end

local ring = {}

function ring.offer()
  say "哟，[var=hero_address]，坐，坐。这河洛客栈我坐了二十年，南来北往的，谁欠谁一顿酒，我心里都有本账。"
  say "账多了，就有人托我办事。我老了，腿脚跟不上，得有个年轻人替我跑跑。"
  say "规矩简单：一件事办完，收件的人给你酬劳，再托你下一件。一环扣一环，能走到第一百环的，江湖上还没几个。"
  ask("每逢十环，另有份厚礼。如何，接是不接？", {
    { "晚辈愿往", function()
      call "CreatePaoHuanQuest"
      say "好！头一件最轻省。"
      say "[var=nexthuan]"
      say "信封上的火漆别碰坏了。那人认得我的印。"
    end },
    { "改日再说", function() say "不急。我这张椅子，一时半会儿还挪不了窝。" end },
  })
end

local errand = {}

errand[LETTER] = function()
  narrate "你递上书信。对方验过火漆，拆开来看了许久。"
  claim {
    upright = { "闻人老哥还记得我。辛苦你跑这一趟，这点心意莫要推辞。", "信我收下了，回信我自会托人带去。路费拿着。" },
    crooked = { "那老狐狸又想起我了？哼……钱拿去，别说我白使唤人。", "信送到了，钱拿走，话别多问。" },
    plain = { "有劳有劳。大老远的，喝口茶再走。", "原来是他。好，好。这是你的脚钱。" },
  }
end

local function paid()
  claim {
    upright = { "正是我要的！你这份热心，我记下了。", "东西不在多，在于及时。多谢。" },
    crooked = { "算你有点门路。钱拿去，两清。", "嗯，成色还凑合。喏，你的。" },
    plain = { "这下可解了燃眉之急。一点酬谢，请收下。", "多谢多谢，这份情我领了。" },
  }
end

errand[GOODS] = function()
  say "[em6][var=wupin][/em6]可带来了？我这儿等得心焦。"
  -- Paying takes the price, or all the hero has if that is less.
  return ask("你看……", {
    { "奉上[em6][var=wupin][/em6]", function()
      QM "跑环交物品"
      return stop()
    end },
    { "东西我留着，折成[em6][var=paohuanprice][/em6]给你", function()
      QM "跑环交钱"
      say "钱也行，我自己去买。只是这份人情，照样算你的。"
      return paid()
    end },
    { "再等等" },
  })
end

local function hand(activity, message)
  return ask(voiced {
    upright = { "[em6]" .. activity .. "[/em6]这门手艺，我学了半辈子还是半吊子。你来得正好，搭把手吧。" },
    crooked = { "别光看着，[em6]" .. activity .. "[/em6]的活儿多得很，干不干？" },
    plain = { "这[em6]" .. activity .. "[/em6]我一个人实在忙不过来，你来帮一把？" },
  }, {
    { effort.label("动手帮忙"), function()
      if not effort.can() then return end
      QM(message)
      narrate "你挽起袖子，干了整整一日。手上的功夫，也添了几分熟练。"
      return ring.helped()
    end },
    { "下回再来" },
  })
end

errand[GATHERING] = function() return hand(var.caijitype, "帮忙采集") end
errand[PRODUCTION] = function() return hand(var.shengchantype, "帮忙生产") end

errand[SPAR] = function()
  say(voiced {
    upright = { "久闻大名。江湖上都说你功夫了得，我想亲手掂一掂。点到为止。" },
    crooked = { "就是你？看着也不怎么样。来，让我瞧瞧名声里掺了多少水。" },
    plain = { "总算等到你了。在下不才，想讨教几招。" },
  })
  return ask("请。", {
    effort.fight("请赐教", "跑环切磋"),
    { "今日不便" },
  })
end

local RUFFIANS_GREET = {
  "看什么看？这条道是老子的，想过去，留下买路钱！",
  "又是哪家派来多管闲事的？兄弟们，抄家伙！",
  "嘿，送上门的肥羊。身上有几个钱，全掏出来。",
  "告状的那个，许了你几个钱？值得你拿命来换？",
  "一个人就敢找上门来？胆子不小。弟兄们，出来活动活动筋骨。",
  "老子在这一带混了十年，还没见过哪个管闲事的囫囵着回去。",
}

errand[LESSON] = function()
  call("ShowScenery", "ground/plain")
  -- One ruffian does not greet the hero as the last one did, whose words the hero heard to the end.
  local fresh = {}
  for _, line in ipairs(RUFFIANS_GREET) do
    if line ~= var.ruffian_greeted then fresh[#fresh + 1] = line end
  end
  local greeting = pick(fresh)
  say(greeting)
  var.ruffian_greeted = greeting
  narrate "两个同伙从树后闪了出来，一左一右堵住了去路。"
  return ask("怎么，怕了？", {
    effort.fight("教你做人", "跑环教训"),
    { "暂且退走" },
  })
end

errand[SCOUTING] = function()
  say(voiced {
    upright = { "阁下一路打量我，可是有事？若想切磋，直说便是。" },
    crooked = { "盯着我看半天了，找死么？" },
    plain = { "这位朋友，有何贵干？" },
  })
  return ask("你得想个由头，探一探对方的底。", {
    { effort.label("攀谈试探"), function()
      if not effort.can() then return end
      QM "打探身手"
      narrate "你与对方东拉西扯，又借着递酒的当口试了一手。对方的路数，你已心中有数。"
      say "……你这人倒有意思。后会有期。"
    end },
    { "改日再说" },
  })
end

function ring.errand()
  call "DescribePartner"
  return errand[var.paohuantype]()
end

function ring.done()
  call "DescribePartner"
  local kind = var.paohuantype
  if kind == GOODS then return paid() end
  if kind == SPAR then
    return claim {
      upright = { "好功夫！输在你手里，我心服口服。这份彩头理当归你。", "受教了。往后行走江湖，有事只管来找我。" },
      crooked = { "哼，算你有两下子。钱拿去，别到处宣扬。", "今天是我大意了。下回……罢了，拿着。" },
      plain = { "名不虚传！这是说好的彩头。", "佩服佩服。一点薄礼，不成敬意。" },
    }
  end
  if kind == LESSON then
    say(pick { rogues.address() .. "饶命！我这就滚，这辈子不踏进这一带！", "算你狠……兄弟们，风紧，扯呼！" })
    narrate "狂徒连滚带爬地逃了。该回去复命了。"
    return
  end
  me "那人的底细，我已摸清了。"
  say "快说来听听。"
  me "[var=datanresult]"
  claim {
    upright = { "原来如此，[var=target2name]果然不是等闲之辈。你这趟辛苦了。" },
    crooked = { "嘿嘿，知己知彼。[var=target2name]的斤两，我心里有数了。钱拿去。" },
    plain = { "多谢相告。[var=target2name]的事，我自有分寸。" },
  }
end

function ring.retry()
  call "DescribePartner"
  if var.paohuantype == LESSON then
    return say(pick { "就这点本事也敢来管闲事？滚回去再练几年！", "哈哈哈，回去告诉派你来的人，老子不怕！" })
  end
  say(voiced {
    upright = { "承让了。你的功夫底子不差，回去好好琢磨，改日再来。" },
    crooked = { "名声倒是响，本事嘛……哈！" },
    plain = { "胜负乃兵家常事。养好了，随时来找我。" },
  })
end

function ring.helped()
  if var.paohuantype == LESSON then
    call "DescribePartner"
    return claim {
      upright = { "那狂徒跑了？好，好！一方百姓总算能睡个安稳觉了。", "替天行道，不外如是。请受我一谢。" },
      crooked = { "打跑了？哼，那小子早该有人收拾。这是你的。", "干得利落。我就喜欢爽快人。" },
      plain = { "多谢你出手。这一带往后可太平了。", "辛苦辛苦，这点谢礼请收下。" },
    }
  end
  claim {
    upright = { "有你帮忙，省了我多少力气。这份酬劳你拿着。", "今日跟你学了不少门道，多谢。" },
    crooked = { "还算卖力。拿去吧。", "活儿干完了，钱你拿走。" },
    plain = { "可算忙完了。多谢多谢。", "手艺不错嘛！这是说好的酬劳。" },
  }
end

menu.conversation("PaoHuan", ring)
