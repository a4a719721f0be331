conversation("ChoseChengHao", function()
  local choices = {}
  for slot = 1, 3 do
    local offer = var["chenghao" .. slot]
    if offer and offer ~= "" then
      choices[#choices + 1] = { offer, function() call("SelectChengHao", slot - 1) end }
    end
  end
  choices[#choices + 1] = { "容我再想想" }
  ask("你的事迹传遍了茶楼酒肆，说书人争着给你起名号。哪一个最合心意？", choices)
end)
