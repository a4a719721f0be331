-- How a beaten rogue begs the hero: 好汉 to a man, 女侠 to a woman.
local rogues = {}

--- What a rogue calls the hero.
function rogues.address()
  call "DescribeHero"
  return var.hero_is_woman and "女侠" or "好汉"
end

return rogues
