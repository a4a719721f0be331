-- The six menu slots in which quests and affairs offer their entries for the character talked to, and the shape of a
-- quest's conversation, which branches on `mission_step`.
local stepped = use "lib/stepped"

local menu = {}

--- Appends a choice for each filled slot to `choices`, and returns the list.
--- An entry plays its conversation with its own step and parameter, and then runs `afterwards`, if that is given.
function menu.add_missions(choices, afterwards)
  for slot = 1, 6 do
    local text = var["mission" .. slot]
    if text and text ~= "" then
      choices[#choices + 1] = { "[em6]" .. text .. "[/em6]", function()
        var.mission_step = var["mission_step" .. slot]
        var.mission_param = var["mission_param" .. slot]
        play(var["questentrance" .. slot])
        if afterwards then return afterwards() end
      end }
    end
  end
  return choices
end

--- A conversation in steps, for a quest that declares them: one branch for each step, by the name that the quest
--- gives it or by its number, chosen by `mission_step`.
function menu.conversation(title, branches)
  stepped.declare(title, stepped.number(title, branches), "mission_step")
end

return menu
