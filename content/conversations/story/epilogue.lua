-- After any of the endings: the hero keeps the promise of the first morning, and may close the life there.

local tale = use "story/tale"

conversation("ZhuXian_Epilogue", function()
  call("ShowScenery", "place/牛家村")
  narrate "那年岁末，你回了一趟牛家村。小院的石锁还在原处，生了青苔。"
  narrate "十岁那个清早，林教头问你学了武想做什么。他说，等头发白了，再拿出来对一对。"
  narrate "你在石阶上摆下两只碗，都斟满了。"
  me "教头，我活着回来了。那句话也对过了，有的对得上，有的对不上。"
  narrate "鸡叫了头遍。窗纸还是青的，和那天一样。"
  choose {
    { "就此封刀归隐<size=60>  [em6]结束此生[/em6]</size>", function()
      choose {
        { "心意已决<size=60>  [em6]结束此生[/em6]</size>", function() call "NewGameEnd" end },
        { "还是再走一程", tale.resume_year },
      }
    end },
    { "江湖还在，再走一程", tale.resume_year },
  }
end)
