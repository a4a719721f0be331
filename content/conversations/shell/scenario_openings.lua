-- How each preset hero steps into the world. An opening sets no task: the years that follow are the player's own.
local function opening(title, scene)
  conversation(title, function()
    scene()
    call "ScenarioOpeningEnd"
  end)
end

opening("ZX_BaiYF01", function()
  narrate "雪夜，渡口的小酒馆里只剩最后一桌客人。"
  say "十三年了，你还背着你师父那口刀。"
  me "他走的时候没带上。我替他收着。"
  say "人总不能替别人活一辈子。你二十八了，江湖上还没几个人叫得出你的名字。"
  me "那就从明日起，让他们记住。"
  say "好！这碗酒算我的。雪一停，你便上路。"
end)
