-- How each preset hero steps into the world. An opening sets no task: the years that follow are the player's own.
local function opening(title, scene)
  conversation(title, function()
    scene()
    call "ScenarioOpeningEnd"
  end)
end

opening("ZX_BaiX01", function()
  narrate "火烧了一夜。天亮时，白家庄只剩下一座门楼。"
  say "搜！一个十八岁的丫头，还能插翅飞了不成？"
  narrate "你伏在芦苇深处，咬着袖口，一声不出。"
  say "罢了。没爹没娘的，谅她也熬不过这个冬天。走！"
  me "我会活下去。活得比你们谁都久，比你们谁都强。"
end)
