-- What instructors and close companions can teach besides manuals.
local effort = use "lib/effort"

local training = {}

local HOUSES = { ["六扇门"] = true, ["长风镖局"] = true, ["追魂阁"] = true, ["江湖"] = true }
local LIFE_SKILLS = {
  { "挖矿", "wakuang", "听声。石头里有没有东西，敲一下它就告诉你了。" },
  { "采药", "caiyao", "留根，留种。今年采绝了，明年你采什么？" },
  { "打猎", "dalie", "先看风，再看蹄印。等得住的人才有肉吃。" },
  { "锻造", "duanzao", "火色发白便起锤，迟一息都不成。" },
  { "炼丹", "liandan", "文火武火，全在一把扇子上。闻着发苦，就是过了。" },
  { "裁缝", "caifeng", "针脚藏在里头，要害处多衬一层。穿的人不知道，刀知道。" },
}

local function drill()
  if not var.canxunlian then return "你的[var=wuyi]已练到眼下的极处。先把[em6]武学修为[/em6]提上去，再练才有用。" end
  if not effort.can() then return end
  return ask("我来喂招，你只管攻。练上一阵，[em6][var=wuyi]精通[/em6]自有长进。", {
    { effort.label "开始", function()
      call "ConfirmXunLian"
      return pick { "好，这一下有点意思了。", "手上总算有了准头。歇口气吧。", "记住方才那股劲，别睡一觉就忘了。" }
    end },
    { "改日再练" },
  })
end

function training.with_instructor()
  if var.partner_is_fellow or HOUSES[var.partner_sect] then return drill() end
  return "这演武场只操练本门弟子。你要看，站远些看。"
end

function training.with_companion()
  if var.f_qinmidu >= 100 then return drill() end
  return "喂招最要默契。等你我成了[em6]君子之交[/em6]再说吧。"
end

function training.life_skill()
  if var.f_qinmidu < 200 then return "这是我吃饭的手艺，非[em6]莫逆之交[/em6]不传。" end
  call "QingJiao"
  local choices = {}
  for _, skill in ipairs(LIFE_SKILLS) do
    local name, key, secret = table.unpack(skill)
    choices[#choices + 1] = var["canteach" .. key] and { effort.label(name), function()
      if not effort.can() then return end
      var.qijiaojineng = name
      call "ConfiemQingJiao"
      return secret
    end } or nil
  end
  if #choices == 0 then return "论手艺，你已不在我之下，我没什么可教的了。" end
  choices[#choices + 1] = { "改日再学" }
  return ask("同你还藏什么私？想学哪样，说吧。", choices)
end

function training.breakthrough()
  if var.f_qinmidu < 300 then return "冲关时性命都交在对方手里。不是[em6]生死之交[/em6]，我不敢，你也别敢。" end
  if not effort.can() then return end
  return ask("你我真气互济，或能冲开[em6][var=tuposhuxing][/em6]的关隘。这样的机缘，一生只有一回。", {
    { effort.label "合力冲关", function()
      call "ConfirmTuPo"
      narrate "两人对坐三昼夜。第四日清晨，檐上的霜忽然一齐化了。"
      return "成了！这条命，往后有一半是你的。"
    end },
    { "再等等" },
  })
end

return training
