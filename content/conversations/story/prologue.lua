-- The first morning of a life: the instructor before the training tutorial, and after it.

local menu = use "lib/menu"

local function firstMorning()
  call("ShowScenery", "place/牛家村")
  narrate "牛家村，林家小院。鸡叫了头遍，窗纸还是青的。"
  say "[var=zhujueming]，起来。今日你满十岁了。"
  say "那年大雪，我在村口捡着你，还没一杆枪头沉。你总缠着我要学武，我总说再等等。"
  ask("如今骨头长硬了，可以学了。先答我一句：学了武，想做什么？", {
    { "打抱不平", function() say "天下的不平，比后山的草还多。……不过总得有人去割。" end },
    { "再不受人欺负", function() say "实在话。只是到了那一天，记得也别去欺负旁人。" end },
    { "去看看山外头", function() say "山外头还是山。可不亲眼看一回，你是不会信的。" end },
  })
  say "记住你今日的话。等到头发白了，再拿出来对一对。"
  say "来，到院子里去。功夫没有巧，头一件事是[em6]练功[/em6]。"
  call "StartLianGongTutor"
end

local function setTheGoal()
  say "胳膊酸了？酸就对了。明日还酸，后日还酸，哪天不酸了，便是长进了。"
  say "我这点本事，只够教你到[em6]十四岁[/em6]。到时我写一封信，送你去投个正经门派。"
  say "[em6]二十岁[/em6]下山之前，功力须练到[em6][var=gongli][/em6]。江湖上有些架，输了是没有下一回的。"
  me "那要是练到了呢？"
  say "练到了，就活着回来，陪我喝一碗。"
  ZX(0)
  say "我替你记在[em6]纪要[/em6]里了，忘了便翻一翻。去吧，今年的力气还没使完呢。"
end

menu.conversation("ZhuXian_00", { first_morning = firstMorning, the_goal = setTheGoal })
