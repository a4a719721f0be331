-- How the weapon kinds differ. A slow kind hits harder: an art's power is its grade's times `weight`, plus `edge`,
-- the lead that the kind's basic move has over the sword's.
local weapons = {
  { name = "拳", icon = "quan", book = "拳谱", delay = 330, accuracy = 99, weight = 0.92, edge = -7,
    slashes = { "Quan01", "Quan02", "Quan03", "Quan04" }, plainSlash = "Quan_JiChu",
    hits = { "punch_1", "punch_2", "RoundHitYellow", "ExplosionNovaFire" } },
  { name = "刀", icon = "dao", book = "刀谱", delay = 445, accuracy = 93, weight = 1.12, edge = 32,
    slashes = { "Dao01", "Dao02", "Dao03" }, plainSlash = "Dao_JiChu",
    hits = { "slash_1", "SwordHitRed", "MagicSwordHitRed", "SwordHitRedCritical" } },
  { name = "剑", icon = "jian", book = "剑谱", delay = 360, accuracy = 97, weight = 1, edge = 0,
    slashes = { "Jian01", "Jian02", "Jian03" }, plainSlash = "Jian_JiChu",
    hits = { "slash_2", "SwordHitBlue", "MagicSwordHitBlue", "SwordHitBlueCritical" } },
  { name = "枪", icon = "qiang", book = "枪谱", delay = 500, accuracy = 94, weight = 1.18, edge = 38,
    slashes = { "Qiang01", "Qiang02" }, plainSlash = "Qiang_JiChu",
    hits = { "Hit_line_1", "SwordHitYellow", "MagicSwordHitYellow", "SwordHitYellowCritical" } },
  { name = "棍", icon = "gun", book = "棍谱", delay = 400, accuracy = 96, weight = 1.04, edge = 9,
    slashes = { "Gun01", "Gun02" }, plainSlash = "Gun_JiChu",
    hits = { "Hit_white_1", "MetalHit", "RoundHitBlue", "ExplosionNovaBlue" } },
  { name = "暗器", icon = "anqi", book = "手札", delay = 700, accuracy = 92, weight = 1.3, edge = 65,
    slashes = { "AnQi01", "AnQi02", "AnQi03", "AnQi04" }, plainSlash = "AnQi_JiChu",
    hits = { "Hit_white_2", "Hit_red_1", "BulletExplosionPink", "ExplosionNovaPink" } },
}

for _, weapon in ipairs(weapons) do
  weapons[weapon.name] = weapon
end
weapons["内功"] = { name = "内功", icon = "neigong", book = "心诀" }

-- The power of a move of this kind whose grade and level are worth `power`.
function weapons.power(weapon, power)
  return power * weapon.weight + weapon.edge
end

return weapons
