-- Conversations in steps: a branch for each step that the kind behind the conversation sets, written by the name that
-- the kind gives the step or by its number. The content check holds the branches and the steps to each other.
local stepped = {}

--- The branches by their numbers. Entries named in `skip` are not branches.
function stepped.number(title, branches, skip)
  local numbered, names = {}, nil
  for step, branch in pairs(branches) do
    if not (skip and skip[step]) then
      if type(step) == "string" then
        names = names or steps(title)
        step = names[step] or error(("'%s' has no step '%s'"):format(title, step), 3)
      end
      numbered[step] = branch
    end
  end
  return numbered
end

--- Declares the conversation. `variable` holds the step; `before` plays ahead of every branch, if it is given.
function stepped.declare(title, numbered, variable, before)
  conversation(title, {
    branches = numbered,
    run = function()
      local branch = numbered[var[variable]] or error(("no lines for %s %s"):format(variable, tostring(var[variable])))
      if before then before() end
      return branch()
    end,
  })
end

return stepped
