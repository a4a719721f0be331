-- What the conversations of the random events share. The year waits for the event, so every path through one must end
-- in `event.finish`, `event.bear` or a fight.
local stepped = use "lib/stepped"

local event = {}

--- A conversation in steps: one branch for each step that the event declares, by its name ("opening", "success",
--- "failure" and whatever else the kind names) or its number, chosen by `step`. All play in front of its `scenery`,
--- if it has one.
function event.conversation(title, branches)
  local numbered = stepped.number(title, branches, { scenery = true })
  stepped.declare(title, numbered, "step", branches.scenery and function() call("ShowScenery", branches.scenery) end)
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
    { words, function()
      if afterwards then afterwards() end
      event.finish()
    end },
    var.showads and { "设法挽回<size=60>  [em7]观看广告[/em7]</size>", function() call "PlayEventAds" end },
  }
end

return event
