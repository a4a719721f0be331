-- The everyday talk. One menu serves everyone: it offers whatever the character's flags allow.
local companions = use "talk/companions"
local fights = use "talk/fights"
local gifts = use "talk/gifts"
local healing = use "talk/healing"
local lessons = use "talk/lessons"
local menu = use "lib/menu"
local official_talk = use "talk/officials"
local partner = use "talk/partner"
local training = use "talk/training"

local WORKSHOPS = { ["锻造"] = "借炉锻造", ["炼丹"] = "借炉炼丹", ["裁缝"] = "借案裁衣" }

local function chat()
  return var.isnpc and official_talk() or partner.small_talk()
end

local function sect_report()
  local policy = var.fangzhen ~= "" and "本年方针是[em6][var=fangzhen][/em6]。" or ""
  say("请掌门过目。" .. policy .. "\n[var=menpaiinfo]")
end

-- The old hand at the inn sends a grown hero on the ring of errands.
local function errands()
  var.mission_step = steps("PaoHuan").offer
  play "PaoHuan"
  return stop()
end

local function handler(name)
  return function() call(name) end
end

-- Each is { text, action } or false. An action may return the line with which the menu comes back.
local function services()
  local is_hostile = var.f_qinmidu < 0
  local is_person = not var.isnpc
  local is_adult = not var.hero_is_young
  local is_companion = var.f_isteammate and not is_hostile
  return {
    var.paohuan_offer and { "[em6]江湖历练[/em6]", errands } or false,
    var.isjiaoyi and var.partner_has_deal and { "[em6]谈笔生意[/em6]", handler "JiaoYi" } or false,
    var.f_isshangren and { "买卖", handler "MaiMai" },
    var.isnpc and WORKSHOPS[var.shengchantype] and { WORKSHOPS[var.shengchantype], handler "ShengChan" } or false,
    var.isyisheng and { "疗伤", healing },
    var.f_isjiaotou and { "演武", training.with_instructor },
    var.menpaiinfo ~= "" and { "门派近况", sect_report },
    var.menpaiinfo ~= "" and { "更改名号", handler "showGaiMing" },
    var.showbiwu and { "门派比武", fights.duel },
    is_hostile and is_person and { "和解", fights.reconcile },
    not is_hostile and { "闲谈", chat },
    var.canbeteammate and not is_hostile and { "送礼", gifts },
    is_person and not is_hostile and { "切磋", fights.spar },
    var.partner_teaches and { "学习武功", lessons },
    is_companion and { var.xunlianoption, training.with_companion },
    is_companion and { var.qingjiaooption, training.life_skill },
    is_companion and not var.hastupo and { var.tupooption, training.breakthrough },
    var.canxisui and { "洗髓", companions.wash_marrow },
    var.canbeteammate and is_adult and not var.f_isteammate and not is_hostile and { "邀请入队", companions.invite },
    var.f_isteammate and { "请其离队", companions.dismiss },
    is_person and is_adult and not var.f_isteammate and { "袭击", fights.ambush },
  }
end

local function afterwards()
  if var.f_qinmidu < 0 then return "还不走？" end
  return pick { "还有别的事么？", "还有什么要说的？", "嗯，你说。" }
end

-- An entry of a quest or an affair ends the talk, since it may leave the hero facing someone else.
local function converse(line)
  while true do
    call "DescribePartner"
    call "CheckQuest"
    call "DescribeErrands"
    local choices = menu.add_missions({}, stop)
    for _, service in ipairs(services()) do choices[#choices + 1] = service or nil end
    choices[#choices + 1] = { "告辞", stop }
    line = ask(line, choices) or afterwards()
  end
end

local function open()
  call "DescribePartner"
  if var.partner_kind == "商人" or var.partner_kind == "教头" then return converse(var.StartWord) end
  converse(partner.greeting() .. "\n<size=68><color=#5d686b>[var=StartWord]</color></size>")
end

conversation("Start", open)
-- The young are neither followed nor feared; `services` leaves those choices out by the hero's age.
conversation("StartU20", open)

-- Where the conversations that follow a gift or a fight come back to.
conversation("TalkMenu", function(line) converse(line or afterwards()) end)

conversation("Start_GaoRen", function()
  ask(var.word, {
    { "请前辈指点", function()
      say(pick {
        "十招半生不熟，不如一招练到老。你那些花样，先挑一样练透。",
        "把一门兵刃练到[em6]精通圆满[/em6]，再关起门来想上一年。想出来的，才是你自己的武功。",
        "外功是枝叶，[em6]内功[/em6]是根。你见过哪棵树是先长叶子的？",
        "一个人走得快，有人同行才走得远。我明白得太晚了。",
        "你还有多少个春秋，数过么？数过，便知道该做什么了。",
      })
    end },
    { "晚辈告退" },
  })
end)
