-- What the older telling's chapters share. A chapter plays within one year's end, so every path through a step ends
-- in another step, in a fight, or in the year going on.
local tale = use "story/tale"

local lines = {}

-- A character's voice, and the year going on, as in the main story's chapters.
lines.role = tale.role
lines.resume_year = tale.resume_year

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
