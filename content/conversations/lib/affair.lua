-- What the conversations of the affairs share. An affair waits on the map until its outcome is applied, so a path
-- that leaves before that may simply stop; one that follows an outcome ends with `affair.finish` or `affair.bear`.
local effort = use "lib/effort"
local stepped = use "lib/stepped"

local affair = {}

--- A conversation in steps: one branch for each step that the affair declares, by its name or its number, chosen by
--- `step`. All play in front of the place where the affair stands (`scenery`, which the affair sets), or of the
--- `scenery` given here.
function affair.conversation(title, branches)
  local numbered = stepped.number(title, branches, { scenery = true })
  stepped.declare(title, numbered, "step", function()
    local scenery = var.scenery or branches.scenery
    if scenery and scenery ~= "" then call("ShowScenery", scenery) end
  end)
end

--- The conversation of an entry that the affair adds to its character's everyday menu: it opens at the step that the
--- entry carries, in front of the place where the character stands, and goes on by `affair.proceed`.
function affair.entry(title, branches)
  stepped.declare(title, stepped.number(title, branches), "step", function()
    call "ReadPartnerPlace"
    call("ShowScenery", var.partner_scenery)
  end, "mission_step")
end

--- Goes on with the branch of the step that the affair has just set, after a message whose answer moves it on.
function affair.proceed(title)
  return stepped.proceed(title)
end

--- Shows the place in which the affair's character stands, and says who the two speakers are: for a conversation
--- that is not in steps.
function affair.open()
  call "DescribePartner"
  if var.scenery and var.scenery ~= "" then call("ShowScenery", var.scenery) end
end

--- Ends an affair whose outcome has been applied, and removes whoever it brought into the world.
function affair.finish()
  AM "结束"
end

--- A choice that walks away and leaves the affair as it was, to be taken up again.
function affair.leave(text)
  return { text, affair.finish, leaves = true }
end

--- The last choice after a loss: to take it back by an advert while one is offered, or to bear it.
--- `afterwards` plays if the loss is borne. Either way the affair is over.
function affair.bear(words, afterwards)
  choose {
    { words, function()
      if afterwards then afterwards() end
      affair.finish()
    end },
    var.showads and { "设法挽回<size=60>  [em7]观看广告[/em7]</size>", function() AD() end },
  }
end

--- A choice that sends the affair the message that begins a fight, if the hero has an action point for it: the
--- affair spends it when the fight comes back.
function affair.fight(text, message)
  return { effort.label(text), function()
    if effort.can() then return AM(message) end
    affair.finish()
  end }
end

--- The same for a fight that costs nothing.
function affair.dare(text, message)
  return { text, function() AM(message) end }
end

return affair
