-- Sparring, ambushes and their price, outlaws in the wilds, and the duel between two sects.
local effort = use "lib/effort"
local rogues = use "lib/rogues"
local partner = use "talk/partner"

local fights = {}

local function odds(power)
  local ratio = power / math.max(1, var.hero_power)
  if ratio > 1.5 then return "[em6]远胜于你[/em6]" end
  if ratio > 1.1 then return "[em5]略胜于你[/em5]" end
  return ratio > 0.8 and "[em3]与你相当[/em3]" or "[em2]不及你[/em2]"
end

local function appraisal()
  return "\n<size=68>对方功力[var=partner_power]，" .. odds(var.partner_power) .. "。</size>"
end

-- Set upon, the partner does not fight alone: the friends who come count with it.
local function bandAppraisal()
  if (var.partner_band or 1) <= 1 then return appraisal() end
  return "\n<size=68>对方连同朋友共[var=partner_band]人，功力共[var=partner_band_power]，"
    .. odds(var.partner_band_power) .. "。</size>"
end

function fights.spar()
  if var.hasqiecuo then return "今年已经比过一场了。各自回去练练，明年再来。" end
  if not effort.can() then return end
  ask(pick { "想过两招？好，点到为止。", "正好手痒。请！", "那便领教了。" } .. appraisal(), {
    { effort.label "请赐教", function() call "QieCuo" end },
    { "改日再说" },
  })
end

conversation("QieCuo", function()
  call "DescribePartner"
  local verdict = var.iswin and partner.voice().beaten or partner.voice().ahead
  if not var.beginqingyuan then return play("TalkMenu", verdict) end
  say(verdict)
  say "交过手，才信得过。有件心事，我想托付给你。"
  if var.quest_entrance ~= "" then play(var.quest_entrance) end
  play "TalkMenu"
end)

function fights.ambush()
  if not effort.can() then return end
  call "RemoveTouXiang"
  ask("此时出手，或可夺些财物。只是[em6]侠义大损[/em6]，从此结仇，[var=partner_pronoun]的朋友也不会袖手。" .. bandAppraisal(), {
    { effort.label "动手", function() call "XiJi" end },
    { "按下此念" },
  })
  call "ReturnNPCTouXiang"
  return pick { "怎么了？你方才的眼神有些吓人。", "你的手，怎么一直按在兵刃上？" }
end

conversation("XiJi", function()
  if var.iswin then
    say(pick { "咳……东西你拿去。这笔账，迟早要你还。", "好，好得很。我记住你这张脸了。", "今日栽在你手里，来日必有人替我讨回！" })
  else
    say(pick { "就凭这点本事，也学人暗算？滚！", "留你一条命，回去好好想想。", "下回再敢伸手，就把手留下。" })
  end
end)

local PEACE = "罢了，冤家宜解不宜结。从前的事，不再提了。"

function fights.reconcile()
  call "HeJie"
  return ask("想了结这段梁子？拿[em6][var=hejiegold][/em6]来，再当面赔个不是。", {
    { "赔钱认错", function()
      if not var.canhejie then return "钱都凑不齐，可见没有诚意。" end
      call "HeJieConfirm"
      return PEACE
    end },
    var.advert_is_ready and { "请人说和<size=60>  [em7]观看广告[/em7]</size>", function()
      call "PlayHeJieAds"
      stop()
    end },
    { "那就算了" },
  })
end

conversation("HeJieAds", function()
  play("TalkMenu", "既然有人替你说情……" .. PEACE)
end)

conversation("YeGuai", function()
  call "DescribePartner"
  local threat = pick {
    "站住！这条道是爷爷们开的，留下买路钱！",
    "三天没开张了，可算等来一只肥羊。",
    "又来一个送盘缠的。弟兄们，抄家伙！",
    "识相的，包袱放下，人滚蛋。",
  }
  local band = var.yeguaiqty > 1 and "，合计功力[var=yeguai_band_power]" or ""
  ask(threat .. "\n<size=68>[var=yeguainame][var=yeguaiqty]人，推荐功力[var=tuijiangongli]" .. band .. "，"
    .. odds(var.yeguai_band_power or var.tuijiangongli) .. "。</size>", {
    { effort.label "上前剿灭", function()
      if effort.can() then call "YeGuai" end
    end },
    { "绕道而行" },
  })
end)

conversation("YeGuaiBack", function()
  if var.iswin then
    say(pick { rogues.address() .. "饶命！小的再也不敢了！", "点子扎手，扯呼！", "钱都在这儿了，别打脸……" })
  else
    say(pick { "哈哈哈，就这点能耐也来出头？", "回去多练几年，再来给爷爷送钱！" })
  end
end)

function fights.duel()
  if var.hasbiwu then return "两派今年已经较量过了。要再比，等来年吧。" end
  if not effort.can() then return end
  local challenge = var.isfanpai and "[var=zhujuemenpai]是嫌人多了么？好，三个对三个，伤了残了，各安天命。"
    or "[var=zhujuemenpai]掌门亲至，[var=duishoumenpai]自当奉陪。各出三人，以武会友。"
  ask(challenge, {
    { effort.label "下场比武", function() call "BiWu" end },
    { "改日再来" },
  })
end

conversation("BiWu", function()
  if not var.iswin then
    return say(var.isfanpan and "[var=duishoumenpai]的门，也是你们踢得动的？抬走。"
      or "承让了。[var=duishoumenpai]山门常开，随时恭候再来。")
  end
  say(var.isfanpan and "哼，[var=zhujuexing]掌门好手段。愿赌服输，我们还不至于赖账。"
    or "[var=zhujuexing]掌门武功卓绝，门下也是人才济济，佩服。")
  if var.itemname == "" then return end
  say(var.ismiji and "这部[em6][var=itemname][/em6]是本派不传之秘，依约奉上。莫要辱没了它。"
    or "这块[em6][var=itemname][/em6]权作彩头。来年，我们定要赢回来。")
end)

return fights
