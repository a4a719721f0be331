-- The physician's examination and cure.
local effort = use "lib/effort"

local function cure()
  if not var.enoughgold then return "药材也是我花钱收来的。凑够了再来，别拖太久。" end
  if not effort.can() then return end
  call "zhiliao3"
  if var.isjiankang then return "好了。百日之内少动刀枪……说了也是白说，去吧。" end
  return "新伤都料理了。那处旧伤拖得太久，针石已经够不着了。"
end

return function()
  call "zhiliao1"
  if var.isjiankang then return "脉象比牛还稳。没病别来消遣大夫。" end
  if not var.canzhiliao then return "来晚了，这伤已入了根。除非寻到灵丹妙药，我是无能为力。" end
  return ask("手伸出来。……还来得及。连诊带药，一共[em6][var=cost][/em6]。", {
    { effort.label "请大夫医治", cure },
    { "再忍一忍" },
  })
end
