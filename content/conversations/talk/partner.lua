-- Chooses the words of the character talked to, by sect, standing and intimacy. It reads what the handler
-- "DescribePartner" has written.
local voices = use "talk/voices"

local partner = {}

local ELDER = 4
local CHILDHOOD_ENDS = 15
local LEGENDARY_POWER = 20000

-- From the closest bond down.
local BONDS = {
  { from = 300, "你来了。什么都不必说，坐。", "刀山火海，你开口便是。", "这辈子交了你这个朋友，不亏。" },
  { from = 200, "我正有话想同你说。", "有些话，也只能同你说说。", "见着你，心里就踏实。" },
  { from = 100, "是你啊，来得正好。", "看你的步子，武功又精进了吧？", "同你说话，总是痛快的。" },
}
local ON_THE_ROAD = { "下一程往哪里去？", "行囊都收拾好了，随时能走。", "跟着你，倒是从不愁没架打。" }
local TO_A_CHILD = { "谁家的孩子？别跑远了。", "小小年纪，眼神倒亮。", "个头还没兵器高，就想闯江湖了？" }
local TO_A_PUPIL = { "今日的功课做完了？", "根基要紧，莫贪快。", "嗯，比刚入门时结实多了。" }
local TO_THE_LEADER = { "见过掌门。", "掌门有何吩咐？", "掌门放心，门中一切安好。" }
local TO_A_LEGEND = { "久仰大名，今日总算见着真人了。", "[var=hero_address]的事迹，说书的都讲了好几回了。" }

-- What anyone may have picked up on the road.
local HEARSAY = {
  "送礼要投其所好。东西对了脾胃，一件抵得上十件。",
  "受了伤莫硬扛。成都[em6]药王庄[/em6]神农堂的胡大夫治得好，拖过了年限可就晚了。",
  "扬州[em6]铸剑谷[/em6]的祝师傅脾气臭，打出来的兵刃却是真好。",
  "京师[em6]明月轩[/em6]专卖琴棋书画，要送人，去那里挑准没错。",
  "一个人挖不动的矿，几个懂行的[em6]队友[/em6]凑在一处就挖得动了。",
  "同一路数的武功练得多了，彼此会生出[em6]连锁[/em6]，比东一招西一式强得多。",
  "兵刃要称手。练拳的人提一口宝剑，还不如空着手。",
  "朋友是打出来的。每年[em6]切磋[/em6]一场，输了也长交情。",
  "听说蓬莱有座[em6]秘境[/em6]，一层比一层凶险，还没人见过顶。",
  "京师的[em6]武林大会[/em6]五年一届。想扬名，那是最快的路。",
  "筋骨越强，光靠苦练就越难长进。到那时，得靠武功和丹药。",
}

function partner.voice()
  if var.partner_sect == "江湖" then
    if var.partner_name:find "^牛" then return voices.villager end
    if var.partner_chivalry < 0 then return voices.rogue end
  end
  return voices[var.partner_sect] or voices.rogue
end

-- Lines that suit how the two stand to each other, if any do.
local function occasion()
  for _, bond in ipairs(BONDS) do
    if var.f_qinmidu >= bond.from then return bond end
  end
  if var.f_isteammate then return ON_THE_ROAD end
  if var.partner_is_fellow then
    if var.hero_is_leader then return TO_THE_LEADER end
    return var.partner_rank >= ELDER and var.hero_rank < ELDER and TO_A_PUPIL
  end
  if partner.voice() == voices.villager then return end
  if var.zhujueold < CHILDHOOD_ENDS then return TO_A_CHILD end
  return var.hero_power > math.max(LEGENDARY_POWER, 3 * var.partner_power) and TO_A_LEGEND
end

function partner.greeting()
  local voice = partner.voice()
  if var.f_qinmidu < 0 then return voice.wronged end
  local own = var.partner_is_fellow and voice.fellow or voice.stranger
  local fitting = occasion()
  -- Friends are no strangers, whatever their sect, and nobody teases the leader.
  local is_friend = var.f_isteammate or var.f_qinmidu >= BONDS[#BONDS].from
  if fitting == TO_THE_LEADER or is_friend and (var.hero_is_leader or not var.partner_is_fellow) then
    return pick(fitting)
  end
  return pick(pick { own, fitting or own })
end

function partner.small_talk()
  return pick(pick { partner.voice().lore, HEARSAY })
end

function partner.hearsay()
  return pick(HEARSAY)
end

return partner
