-- The places at which the hero works alone: gathering, chores and exercise.
local effort = use "lib/effort"

-- By the kind of spot, then a poor and a rich haul.
local HAULS = {
  ["挖矿"] = { "凿了半日，虎口发麻，所得不过尔尔。", "一镐下去，石壳应声而裂，里头竟是满满一窝。" },
  ["采药"] = { "翻遍了半面山坡，药篓才盖住个底。", "拨开乱草，背阴处密密长了一片。" },
  ["打猎"] = { "守到日头偏西，总算没有空手。", "风向正好，箭无虚发，今日满载而归。" },
}

local function gather(slot)
  while true do
    call("SelectCaiLiao", slot)
    if not var.fuhecaijizizhi then return narrate(var.caijizizhi) end
    if var.lastcaijitimes < 1 then return narrate "这一种今年已经取尽了，且待来年。" end
    if not ask(var.caijizizhi, { { effort.label "开始", function() return true end }, { "换一种" } }) then return end
    if not effort.can() then stop() end

    call "ConfirmCaiJi"
    narrate(HAULS[var.partner_kind][var.caijijieguo])
    if var.missionfinish then
      me "[em6][var=itemname][/em6]已经够数，该回[em6][var=didian][/em6]向[em6][var=zhangmen][/em6]交差了。"
      stop()
    end
    if var.xingdongli < 1 then stop() end
  end
end

conversation("CaiJiStart", function()
  call "DescribePartner"
  call "ShowZhuJueTouXiang"
  while true do
    local choices = {}
    while var["caiji" .. #choices + 1] ~= "" do
      local slot = #choices + 1
      choices[slot] = { var["caijiname" .. slot] .. var["caijineed" .. slot], function() gather(slot) end }
    end
    choices[#choices + 1] = { "离开", stop }
    ask(var.StartWord, choices)
  end
end)

local CHORES = {
  ["砍柴"] = {
    sight = "柴垛见了底，斧头还嵌在木墩上。",
    done = { "顺着纹理落斧，木柴应手而开。原来使力也有纹理。", "劈到后来，斧头竟像轻了一半。" },
  },
  ["挑水"] = {
    sight = "几口大缸都空着，扁担靠在墙边。",
    done = { "头几趟洒了一路，末一趟，桶里的水纹丝不动。", "肩头磨破了皮，脚下却越走越稳。" },
  },
  ["打扫"] = {
    sight = "落叶积了一地，扫帚倚在阶前。",
    done = { "一帚一帚扫过去，呼吸不知不觉匀了。", "风把叶子吹回来三次，你便扫了三次。心倒静了。" },
  },
}

conversation("DaZa", function()
  local chore = CHORES[var.dazatype]
  local said
  -- A chore done twice over does not read the same twice running.
  local function worked()
    local fresh = {}
    for _, line in ipairs(chore.done) do
      if line ~= said then table.insert(fresh, line) end
    end
    said = pick(fresh)
    return said
  end
  local line = chore.sight
  while ask(line, { { effort.label(var.dazatype), effort.can }, { "待会再来" } }) do
    var.isjixudaza = false
    call "ConfirmDaZa"
    QM(var.dazatype)
    if not var.isjixudaza then
      call "TutorNext"
      narrate(worked())
      return me "总算做完了，回去交差吧。"
    end
    line = worked() .. "\n活计还剩一半。"
  end
end)

local EXERCISES = {
  { "膂力", "lvli", "举石千回，两臂酸得端不起碗，力气却实实在在长了。" },
  { "根骨", "gengu", "站桩吐纳，寒来暑往，只觉骨节里沉甸甸的。" },
  { "体魄", "tipo", "负重绕山，风雨无阻，如今跑完全程也不大喘了。" },
  { "身法", "shenfa", "腿上绑着沙袋纵跃，解下那日，险些一步蹿上房。" },
}

conversation("LianGong", function()
  call "ShowZhuJueTouXiang"
  local line = "功夫是一天一天磨出来的。这回练什么？"
  while line do
    local choices = {}
    for index, exercise in ipairs(EXERCISES) do
      local name, key, outcome = table.unpack(exercise)
      choices[index] = { name .. "<size=60>  [em7]" .. var[key] .. "[/em7]</size>", function()
        if not effort.can() then return end
        var.liangong = name
        call "ConfirmLianGong"
        if var.xingdongli > 0 then return outcome end
        narrate(outcome)
      end }
    end
    choices[#choices + 1] = { "收功" }
    line = ask(line .. "\n<size=68>每练一回耗1点行动力，尚余[em6][var=xingdongli][/em6]点。</size>", choices)
  end
end)
