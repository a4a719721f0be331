-- What the older telling's chapters share. A chapter plays within one year's end, so every path through a step ends
-- in another step, in a fight, or in the year going on.
local lines = {}

function lines.role(key)
  return function(line, choices)
    TX(key)
    if choices then return ask(line, choices) end
    say(line)
  end
end

function lines.resume_year()
  call("NextYearDialogue", 1)
end

--- A choice that begins fight `number` of chapter `chapter`. A fight that ends the life if lost says so.
function lines.fight(chapter, number, text, deadly)
  local warning = deadly and "<size=60>  [em6]生死之战[/em6]</size>" or ""
  return { text .. warning, function() QM(("主线%d战斗%d开始"):format(chapter, number)) end }
end

--- The choice that lets the year go on and the chapter wait for the next one.
function lines.not_yet(text, reply)
  return { text, function()
    if reply then reply() end
    lines.resume_year()
  end }
end

return lines
