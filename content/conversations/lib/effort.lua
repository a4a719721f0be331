-- Handlers take an action point without asking whether there is one, so scripts ask here first.
local effort = {}

--- True if the hero has an action point left; if not, the hero says so.
function effort.can()
  if var.xingdongli > 0 then return true end
  me(pick {
    "今年的[em6]行动力[/em6]已经用尽，来年再说吧。",
    "忙了一整年，再没有[em6]行动力[/em6]了。且等明年。",
  })
  return false
end

--- A choice's text, marked as costing an action point.
function effort.label(text)
  return text .. "<size=60>  [em7]行动力-1[/em7]</size>"
end

--- A choice that sends the quests the message that begins a fight, if the hero has an action point for it.
function effort.fight(text, message)
  return { effort.label(text), function()
    if effort.can() then call("QuestMessage", message) end
  end }
end

return effort
