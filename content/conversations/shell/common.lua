conversation("NothingToSay", function()
  narrate(pick { "此处并无异样。", "眼下似乎没有你的事。" })
end)

conversation("NewGame", function()
  narrate "江湖风波，几时能休。若就此退隐，这一世便到此为止，毕生修为化作真元，留与来世。"
  ask("当真要金盆洗手么？", {
    { "再闯荡几年" },
    { "就此退隐", function() call "NewGameEnd" end },
  })
end)
