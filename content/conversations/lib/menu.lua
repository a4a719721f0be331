-- The six menu slots in which quests and affairs offer their entries for the character talked to.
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

--- A conversation that branches on `mission_step`: `menu.steps { [0] = function() ... end, [1] = ... }`.
function menu.steps(branches)
  return function()
    local branch = branches[var.mission_step] or error("no lines for mission_step " .. tostring(var.mission_step))
    return branch()
  end
end

return menu
