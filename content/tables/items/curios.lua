-- Old maps and keys. They open nothing any more, and their descriptions say so: a pedlar's curiosities.
local catalogue = use "items/catalogue"

for _, line in ipairs {
  { "残破舆图", "藏宝图", 2, 300, "ditu_he", "朱笔圈出的地方恰好被虫蛀了，只好当作古董收着。" },
  { "羊皮海图", "藏宝图", 3, 800, "ditu_lan", "画着一座早已沉没的岛，航路上的鲸鱼倒画得很好。" },
  { "前朝陵图", "藏宝图", 4, 2000, "ditu_jin", "墓道机关标得一丝不苟，可惜那座陵百年前就被搬空了。" },
  { "无主铜钥", "钥匙", 1, 60, "yaoshi_he", "锁和门都不在了，货郎说挂在身上能辟邪。" },
  { "鱼形银钥", "钥匙", 2, 200, "yaoshi_bai", "鱼目不瞑，取守夜之意。原配的妆匣不知流落何处。" },
} do
  local name, kind, grade, price, png, desc = table.unpack(line)
  catalogue.addItem { name = name, type = kind, rare = catalogue.grades[grade], ccost = price, png = png, desc = desc }
end
