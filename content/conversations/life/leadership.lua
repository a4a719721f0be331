-- The leader's year: the policy meeting, its results, and a new name for the sect.

local function choosePolicy()
  local choices = {}
  for slot = 0, 2 do
    local name = var["fangzhen" .. slot]
    if name ~= "" then
      choices[#choices + 1] = { name, function() call("SelectMenPaiFangZhen", slot) end }
    end
  end
  ask("今年的方针，请掌门定夺。\n" .. var.fangzhendetail, choices)
end

conversation("ZhangMenFangZhen", function()
  if var.tufashijian ~= "" then say(var.tufashijian) end
  call "GetFengLu"
  say "掌门，今年的俸禄已送到了。门中的账册，也请过目。"
  say(var.menpaiinfo)
  choosePolicy()
  call "MenPaiRenWuEnd"
  say "「[em6][var=fangzhen][/em6]」，属下这就传令下去。掌门若要查账，或是更改本门名号，随时来门中吩咐。"
end)

conversation("MenPaiChengGuo", function()
  if var.chengguo == "" then
    say "启禀掌门，这一年门中一切如常。以眼下的规模，再难有什么进益了。"
  else
    say("启禀掌门，这一年上下用命，已见成效：\n[em2]" .. var.chengguo .. "[/em2]")
  end
  call "ToNextYear"
end)

conversation("MenPaiGaiMing", function()
  say "「[em6][var=xinmenpaiming][/em6]」……好名字。属下这就去换匾额，再发帖知会各路同道。"
end)
