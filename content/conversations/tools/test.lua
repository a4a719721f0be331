-- The developers' test conversation: three voices, a portrait that changes, a menu whose choices go to the log.
conversation("Test", function()
  narrate "对话测试：旁白一行。"
  TX "郭教头"
  say "马步扎稳了再说话。"
  TX "弘渡"
  say "阿弥陀佛。施主既来之，则安之。"
  call "ShowZhuJueTouXiang"
  me "这是主角的一行。"
  call "RemoveTouXiang"
  choose {
    { "记下「甲」", function() call("test2", "甲") end },
    { "记下「乙」", function() call("test2", "乙") end },
    { "不记" },
  }
end)
