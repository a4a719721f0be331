-- What the conversations of the random events share. The year waits for the event, so every path through one must end
-- in `event.finish`, `event.bear` or a fight.
local event = {}

--- A conversation that branches on `step`: the opening, and the lines after a success and after a failure. All
--- play in front of its `scenery`, if it has one.
function event.steps(branches)
  local by_step = { [0] = branches.opening, branches.success, branches.failure }
  return function()
    local branch = by_step[var.step] or error("no lines for step " .. tostring(var.step))
    if branches.scenery then call("ShowScenery", branches.scenery) end
    return branch()
  end
end

function event.send(message)
  call("EventMessage", message)
end

--- A choice that sends a message and says no more, as one that starts a fight does.
function event.choice(text, message)
  return { text, function() event.send(message) end }
end

--- Ends the event and resumes the year. It removes a stranger, so nothing may follow it.
function event.finish()
  event.send "结束"
end

--- The last choice after a loss: to take it back by an advert while one is offered, or to bear it.
--- `afterwards` plays if the loss is borne.
function event.bear(words, afterwards)
  choose {
    var.showads and { "设法挽回<size=60>  [em7]观看广告[/em7]</size>", function() call "PlayEventAds" end },
    { words, function()
      if afterwards then afterwards() end
      event.finish()
    end },
  }
end

return event
