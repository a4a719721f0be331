-- The examiner of martial lore asks what is true of our own sects and arts. The questions are drawn up from the
-- catalogue, so that they stay true when the arts change; each says what it claims in `fact`, which the content
-- check weighs against the baked tables.
local catalogue = use "martial/catalogue"

local function em(text)
  return "[em6]" .. text .. "[/em6]"
end

local function schoolOf(sect)
  for _, school in ipairs(catalogue.schools) do
    if school.sect == sect then return school end
  end
  error("no school of the sect " .. sect)
end

local function has(list, wanted)
  for _, entry in ipairs(list) do
    if entry == wanted then return true end
  end
  return false
end

local SECTS = { "少林寺", "武当派", "丐帮", "古墓派", "日月神教", "五毒教", "逍遥派" }

local function titlesBut(right)
  local others = {}
  for _, sect in ipairs(SECTS) do
    local title = schoolOf(sect).title
    if title ~= right and #others < 3 then others[#others + 1] = title end
  end
  return others
end

local function countText(n)
  return n .. "门"
end

local questions = {}
local function ask(q, answers, fact)
  questions[#questions + 1] = { q = q, answers = answers, fact = fact }
end

-- How many arts a sect teaches.
for _, sect in ipairs { "武当派", "少林寺" } do
  local school = schoolOf(sect)
  local n = #school.arts
  ask(em(school.title) .. "一共传授多少门武功？", { countText(n), countText(n - 2), countText(n + 1), countText(n + 3) },
    "门数:" .. sect)
end

-- Which sect an art belongs to: the finest art of three sects.
for _, sect in ipairs { "古墓派", "日月神教", "五毒教" } do
  local school = schoolOf(sect)
  local art = school.arts[#school.arts - 3]
  local others = titlesBut(school.title)
  ask(em(art.name) .. "是哪一派的武功？", { school.title, others[1], others[2], others[3] }, "门派:" .. art.key)
end

-- An art's style.
local STYLES = { "刚猛", "阴柔", "灵动", "千变", "御气", "反击", "纯阳", "剧毒", "擒拿", "突袭" }
for _, sect in ipairs { "丐帮" } do
  local art = schoolOf(sect).arts[3]
  local answers = { art.styles[1] }
  for _, style in ipairs(STYLES) do
    if #answers < 4 and not has(art.styles, style) then answers[#answers + 1] = style end
  end
  ask(em(art.name) .. "以哪一种路数见长？", answers, "风格:" .. art.key)
end

-- How many arts share a style.
do
  local style, n = "灵动", 0
  for _, art in ipairs(catalogue.arts) do
    if has(art.styles, style) then n = n + 1 end
  end
  ask("江湖上以" .. em(style) .. "见长的武功，一共有多少门？",
    { countText(n), countText(n + 2), countText(n - 1), countText(n + 4) }, "同风格:" .. style)
end

-- Which art lays a state on a hit, among arts that do not.
for _, state in ipairs { "目盲", "缚足" } do
  local right, wrong = nil, {}
  for _, art in ipairs(catalogue.arts) do
    if not art.isInner and art.school.sect ~= "江湖" then
      if has(art.states, state) then
        right = right or art
      elseif #art.states > 0 and #wrong < 3 then
        wrong[#wrong + 1] = art
      end
    end
  end
  ask("下列武功中，哪一门击中对手时能令其" .. em(state) .. "？",
    { right.name, wrong[1].name, wrong[2].name, wrong[3].name }, "状态:" .. state)
end

-- Which inner art is the finest: one of each of four grades.
do
  local byGrade = {}
  for _, art in ipairs(catalogue.arts) do
    if art.isInner and art.school.sect ~= "江湖" then byGrade[art.grade.name] = byGrade[art.grade.name] or art end
  end
  local finest = byGrade["绝世"]
  ask("下列内功中，哪一门品阶最高？",
    { finest.name, byGrade["上乘"].name, byGrade["入门"].name, byGrade["进阶"].name }, "最高内功")
end

return questions
