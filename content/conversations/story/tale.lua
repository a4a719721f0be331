-- What the chapters of the main story share. The year waits for a chapter, so every path through a step must end in
-- another step, in a fight, or in the chapter's close.
local stepped = use "lib/stepped"

local tale = {}

--- Stands among a chapter's scenes for the home of the hero's sect.
tale.HOME = "home of the sect"

local NUMERALS = { "一", "二", "三", "四", "五" }

local function set_scene(scenes, step)
  while not scenes[step] do step = step - 1 end
  call("ShowScenery", scenes[step] == tale.HOME and "place/" .. var.sect_home or scenes[step])
end

--- A character's voice: `ding "line"` shows the character and speaks; `ding("line", choices)` asks.
function tale.role(key)
  return function(line, choices)
    TX(key)
    if choices then return ask(line, choices) end
    say(line)
  end
end

tale.steward = tale.role("v:zhangmen")

--- The entry of `lines` for the hero's sect, or its `other` one. Its `leader` entry is for a hero who leads the sect.
function tale.by_sect(lines)
  call "ReadMenPai"
  return var.iszhangmen and lines.leader or lines[var.zhujue_menpai] or lines.other
end

function tale.resume_year()
  call("NextYearDialogue", 1)
end

--- The messages of the chapter whose keys begin with `prefix`.
function tale.chapter(prefix)
  local chapter = {}

  function chapter.go(step)
    QM(("%sP%02d"):format(prefix, step))
  end

  --- A choice that begins a fight, after `lead_in` if that is given. The first fight of a chapter is to the death.
  function chapter.fight(number, text, lead_in)
    local warning = number == 1 and "<size=60>  [em6]生死之战[/em6]</size>" or ""
    return { text .. warning, function()
      if lead_in then lead_in() end
      QM(prefix .. "战斗" .. number .. "开始")
    end }
  end

  --- The chapter's conversation, with a branch for each of its steps. `scenes` names the scenery of step 1, and of
  --- each step at which it changes.
  function chapter.script(steps, scenes)
    return {
      branches = steps,
      run = function()
        local branch = stepped.branch(steps, "mission_step")
        set_scene(scenes, var.mission_step)
        if var.chapter_opens then
          narrate(("[em6]第%s回 · [var=chapter_title][/em6]"):format(NUMERALS[tonumber(prefix:sub(-1))]))
        end
        return branch()
      end,
    }
  end

  return chapter
end

-- The main-line points, of six, that open the second and the third ending.
local TO_LEAVE, TO_STAY = 3, 5

--- The last choice of the story. `dies`, `leaves` and `stays` are each { text, lines }. While the last is out of
--- reach, `falls_short` tells the player that more could have been.
function tale.endings(prefix, endings)
  local function choice(number, ending)
    return { ending[1], function()
      ending[2]()
      QM(prefix .. "结束" .. number)
    end }
  end

  if var.zhuxian_point < TO_STAY then narrate(endings.falls_short) end
  choose {
    var.zhuxian_point >= TO_STAY and choice(3, endings.stays),
    var.zhuxian_point >= TO_LEAVE and choice(2, endings.leaves),
    choice(1, endings.dies),
  }
  call "SaveGame"
  jump "ZhuXian_Epilogue"
end

return tale
