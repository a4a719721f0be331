-- What each grade of art is worth, costs and asks for. Tune the martial balance here.
--
-- power, stamina, qi: an art's figures at the ninth level; level 0 has 55 % of them.
-- from, step: the mean attribute at which a generated character takes the art up, and what each level adds to that.
-- experience, points: the mean cost of one step of practice, and the attribute points that it gives. Plain training
--   stalls near 500, so these points are what carries a hero through middle age.
-- cultivation: gained from each volume. attribute, insight, mastery: what its volumes ask of the reader.
-- price: of one volume. fee: of one lesson, of which a volume takes about three.
local grades = {
  { name = "基础", power = 40, stamina = 100, qi = 5, cost = 1, from = 0, step = 30,
    experience = 160, points = 5, practice = 1, item = "一阶", tint = "he", caps = { 9 },
    cultivation = 4, attribute = 0, insight = 0, mastery = { 0 }, price = 300, fee = 60 },
  { name = "入门", power = 80, stamina = 235, qi = 10, cost = 1, from = 250, step = 25,
    experience = 800, points = 8, practice = 2, item = "一阶", tint = "bai", caps = { 9 },
    cultivation = 5, attribute = 0, insight = 0, mastery = { 0 }, price = 700, fee = 120 },
  { name = "进阶", power = 130, stamina = 500, qi = 15, cost = 2, from = 350, step = 25,
    experience = 430, points = 12, practice = 2, item = "二阶", tint = "lv", caps = { 3, 6, 9 },
    cultivation = 3, attribute = 230, insight = 10, mastery = { 0, 10, 15 }, price = 1500, fee = 250 },
  { name = "上乘", power = 200, stamina = 850, qi = 20, cost = 2, from = 450, step = 30,
    experience = 650, points = 17, practice = 3, item = "三阶", tint = "lan", caps = { 3, 6, 9 },
    cultivation = 3, attribute = 350, insight = 20, mastery = { 0, 22, 30 }, price = 4000, fee = 600 },
  { name = "绝门", power = 290, stamina = 1300, qi = 25, cost = 3, from = 600, step = 30,
    experience = 1100, points = 23, practice = 3, item = "四阶", tint = "zi", caps = { 3, 6, 9 },
    cultivation = 3, attribute = 500, insight = 38, mastery = { 0, 42, 50 }, price = 10000, fee = 1500 },
  { name = "绝世", power = 400, stamina = 1800, qi = 30, cost = 4, from = 750, step = 25,
    experience = 2850, points = 30, practice = 4, item = "五阶", tint = "jin", caps = { 3, 6, 9 },
    cultivation = 4, attribute = 650, insight = 55, mastery = { 0, 58, 68 }, price = 24000, fee = 3500 },
}

function grades.round(value)
  return math.floor(value + 0.5)
end

-- The share of a ninth-level figure that an art has at a level.
function grades.share(level)
  return 0.55 + 0.05 * level
end

for rank, grade in ipairs(grades) do
  grade.rank = rank
  grades[grade.name] = grade
  for level = 0, 9 do
    local share = grades.share(level)
    local power = grades.round(grade.power * share)
    row("M_GWeiLi", {
      name = grade.name .. level, rare = grade.name, lv = level, weili = power, avgweili = power,
      hp = grades.round(grade.stamina * share), zhenqiup = grades.round(grade.qi * share * 10) / 10,
      npcshuxing = grade.from + grade.step * level, npcxiuwei = 2,
    })
  end
end

return grades
