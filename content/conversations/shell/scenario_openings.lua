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

opening("ZX_BaiYF01", function()
  narrate "雪夜，渡口的小酒馆里只剩最后一桌客人。"
  say "十三年了，你还背着你师父那口刀。"
  me "他走的时候没带上。我替他收着。"
  say "人总不能替别人活一辈子。你二十八了，江湖上还没几个人叫得出你的名字。"
  me "那就从明日起，让他们记住。"
  say "好！这碗酒算我的。雪一停，你便上路。"
end)
