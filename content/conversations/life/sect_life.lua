-- A member's dealings with the steward: the rank ceremony, the yearly duties, and the reckoning for neglecting them or
-- for straying from the sect's side.

local menu = use "lib/menu"
local voices = use "life/voices"

local function voice()
  call "ReadMenPai"
  return voices[var.zhujue_menpai]
end

local function handOverManuals(words)
  if var.wugong == "" then return end
  call "ShowChuanShou"
  say(words)
end

local function welcome()
  say(voice().welcome)
  say "今日起，你便是[em6][var=menpai][/em6]的[em6][var=diwei][/em6]。往后替门中办事，攒够了[em6]门派贡献[/em6]，自有晋升之日。"
  say(voice().rule)
  handOverManuals "这[var=wugong]是本门的根基，拿去用心研读。"
  call "ShowXinShouZhuangBei"
  say "兵刃和衣甲也一并给你，都收在[em6]行囊[/em6]里了。"
  ZX(1)
  call "StartXingNangTutor"
  call "ToNextYear"
end

local privileges = {
  ["入门弟子"] = "从今年起，你每年可领一份俸禄，差事也不再只是洒扫了。",
  ["入室弟子"] = "得空去找教头[em6][var=jiaotou][/em6]演武，你的[em6][var=jingtong][/em6]还大有可为。",
  ["嫡传弟子"] = "五年一度的[em6]武林大会[/em6]就在[em6][var=nian][/em6]，你已有资格替本门出战。",
  ["长老"] = "做了长老，门中杂务便不强派给你了。只是真有大事，还得你来担。",
  ["护法"] = "护法之上，只剩一个位子。待你功劳够了，自有一场[em6]试炼[/em6]等着你。",
}

local function promote()
  say(voice().promoted)
  say "即日起，你便是[var=menpai]的[em6][var=diwei][/em6]。[var=fenglu]"
  say(privileges[var.diwei])
  handOverManuals "按门中规矩，[var=wugong]也该传给你了。"
  call("NextYearDialogue", 2)
end

conversation("MenPaiShengJi", function()
  if var.diwei == "记名弟子" then welcome() else promote() end
end)

local firstDutyAge = 15
local towerInvitationAge = 22

-- Year after year the steward hands out chores and hears the report, in other words each year.
local LATER_CHORES = {
  "今年还是老规矩，先把杂活做好。",
  "记名弟子，先从杂活磨起。今年也一样。",
  "杂活看着不起眼，最磨性子。今年接着做。",
  "又是一年。门里的杂事，还得劳你动手。",
}
local REPORT_ASKS = {
  "[var=zhujuename]，交代你的事办得如何了？",
  "回来了？差事办得怎样？",
  "[var=zhujuename]，上回交代的事，有个结果了么？",
  "看你一身风尘，事情可办妥了？",
}
local REWARDS = {
  "功劳给你记下了，这点东西也拿去。",
  "这一份是你应得的，收下吧。",
  "门中记着你的功劳。这些拿去用。",
}

-- This year's words of a list: one year never says what the year before said.
local function ofTheYear(lines)
  return lines[var.old % #lines + 1]
end

local function chooseDuty()
  if var.zhujue_diwei == 0 then
    say(var.old == firstDutyAge and "入门一年，规矩也学得差不多了。新弟子都从杂活做起，你也不例外。" or ofTheYear(LATER_CHORES))
    call("SelectMenPaiQuest", 0)
    return
  end
  call "GetFengLu"
  local choices = {}
  for slot = 0, 3 do
    local label = var["menpai_renwu" .. slot]
    if label ~= "" then
      choices[#choices + 1] = { label, function() call("SelectMenPaiQuest", slot) end }
    end
  end
  ask(pick(voice().duties) .. "俸禄也一并领去。", choices)
end

local function briefDuty()
  say(var.menpaimissiondesc)
  if var.shengchantutor then
    say "你还不会做[em6][var=itemname][/em6]吧？这份[em6][var=tuzhiname][/em6]拿去，在行囊里读过便会了。"
  end
  call "MenPaiRenWuEnd"
end

local function offerDuties()
  chooseDuty()
  if var.nomission then say(voice().idle) else briefDuty() end
  if var.old == firstDutyAge then
    call "StartRenWuTutor"
  elseif var.old == towerInvitationAge then
    say "且慢。海外来了一位客人，指名要见你。"
    call "VandorDaoYaoQing"
  end
end

-- Giving the duty up stands last, with the way out between it and the report, so that no tap meant for one lands on
-- the other.
local function hearReport()
  ask(ofTheYear(REPORT_ASKS), {
    { "幸不辱命", function()
      QM "门派奖励"
      say(voice().thanks .. ofTheYear(REWARDS))
    end },
    { "容后再禀" },
    { "这件差事，弟子不办了", function()
      ask("此时撒手不算你的过错，可功劳也就没有了。想清楚了？", {
        { "想清楚了", function() QM "结束门派任务" end },
        { "再想想" },
      })
    end },
  })
end

-- A fellow disciple's word, where a conversation turns to one ("MP_FIN2").
local function discipleWord()
  say "师门交代的差事，办得怎样了？要人搭把手只管开口，同门之间不必客气。"
end

menu.conversation("MenPaiRenWu", {
  on_offer = offerDuties,
  briefing = briefDuty,
  report = hearReport,
  disciple = discipleWord,
})

conversation("NoComplete", function()
  say(voice() and voice().lapsed or "期限已过，应下的事终究没能办成。")
  call "ToNextYear"
end)

local FOR_STRAYING = {
  sentence = "罚你面壁思过，耗去今年[em6][var=chengfa]点行动力[/em6]。",
  rule = "本门弟子，[em6]侠义值[/em6]不得低于零。每面壁一回，便消去二十点恶业。",
}
local FOR_KINDNESS = {
  sentence = "记[em6][var=chengfa]次[/em6]过，拿[em6]门派贡献[/em6]来抵。抵不够的，便耗[em6]行动力[/em6]去面壁。",
  rule = "本教不养善人，[em6]侠义值[/em6]不得高过零。每抵一次过，便销去二十点善名。",
}

-- Asking for the rule has the case heard again, without the reproach and without that choice.
conversation("MianBi", function()
  local is_reheard = var.mianbi_is_reheard
  var.mianbi_is_reheard = false
  if not is_reheard then
    say(var.iszhangmen and "掌门近来行善太多，下头已有闲话。祖宗立下的规矩，便是掌门也绕不过去。" or voice().strayed)
  end
  local penalty = (var.menpai == "少林寺" or var.menpai == "武当派") and FOR_STRAYING or FOR_KINDNESS
  ask(penalty.sentence, {
    not is_reheard and { "敢问犯了哪一条", function()
      say(penalty.rule)
      var.mianbi_is_reheard = true
      call "CheckMianBi"
    end },
    { "甘愿领罚", function() call "MianBi" end },
    var.canads and { "请人说情<size=60>  [em7]观看广告[/em7]</size>", function() call "MianBiAds" end },
  })
end)
