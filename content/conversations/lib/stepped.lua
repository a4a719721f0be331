-- Conversations in steps: a branch for each step that the kind behind the conversation sets, written by the name that
-- the kind gives the step or by its number. The content check holds the branches and the steps to each other.
local stepped = {}

-- Each conversation in steps by its title: its branches and the variable that holds its step.
local declared = {}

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

--- The branch of `numbered` for the step that `variable` holds.
function stepped.branch(numbered, variable)
  return numbered[var[variable]] or error(("no lines for %s %s"):format(variable, tostring(var[variable])), 2)
end

local function branch_at(title, variable)
  local conversation = declared[title] or error(("'%s' is not a conversation in steps"):format(title), 3)
  return stepped.branch(conversation.numbered, variable or conversation.variable)
end

--- Declares the conversation. `variable` holds the step; `before` plays ahead of every branch, if it is given. It opens
--- at the step in `opens_at`, if that is given, and otherwise at the step in `variable`.
function stepped.declare(title, numbered, variable, before, opens_at)
  declared[title] = { numbered = numbered, variable = variable }
  conversation(title, {
    branches = numbered,
    run = function()
      local branch = branch_at(title, opens_at)
      if before then before() end
      return branch()
    end,
  })
end

--- Goes on with the branch of the step that the kind has just set, as the answer to a message does.
function stepped.proceed(title)
  return branch_at(title)()
end

return stepped
