-- Forty. 霍青木 has taken the forge by its debts and sells its iron over the border; his buyer is the king's man.
local lines = use "story/older/lines"
local menu = use "lib/menu"

local steps = {}

function steps.the_letter()
  call("ShowScenery", "forge")
  say "出事了。去年冬天来了个姓霍的，拿着上官鹤欠下的债据，把铺子连人带炉子都收了去。"
  say "这半年他逼我们兄弟俩日夜打铁，一车一车往北边运。老二昨天去他账房讨个说法，到今天还没回来。"
  choose {
    { "去霍家账房", function() QM "主线3出发" end },
    lines.not_yet("再等等消息", function() say "……好，我再等一年。老二命硬。" end),
  }
end

function steps.the_counting_house()
  call("ShowScenery", "place/扬州")
  narrate "账房里点着十几盏灯。霍青木拨着算盘，头也不抬。"
  say "债是上官鹤欠的，铺子是我买的，铁是我卖的。每一笔都有账。你来，是要跟我算哪一笔？"
  me "阿二在哪儿？"
  say "他也在账上，抵了三十两。——家丁，送客。"
  choose {
    lines.fight(3, 1, "把算盘掀了", true),
  }
end

function steps.the_buyer()
  call("ShowScenery", "place/扬州")
  narrate "霍青木从后窗翻了出去。院里停着五辆铁车，车边站着一个披皮袍的高大汉子。"
  say "我叫达尔忽。这些铁，明王已经付了银子。"
  me "这是郭家的铁，卖给谁，轮不到霍青木。"
  say "那就用刀说。"
  choose {
    lines.fight(3, 2, "拔刀"),
    lines.fight(3, 2, "先让他出手"),
  }
end

function steps.the_buyer_wins()
  call("ShowScenery", "place/扬州")
  say "你为朋友的铁拼命，这很好。明王敬重这样的人。"
  narrate "他翻身上马。就在这时，前门传来一声惨叫。是郭教头的声音。"
  choose {
    { "冲向前门", function()
      var.let_go = false
      QM "主线3救人"
    end },
  }
end

function steps.the_buyer_beaten()
  call("ShowScenery", "place/扬州")
  say "我输了。要杀就杀。"
  narrate "前门忽然传来一声惨叫。是郭教头的声音。"
  choose {
    { "顾不上他，冲向前门", function()
      var.let_go = false
      QM "主线3救人"
    end },
    { "放他走", function()
      say "草原上的人不欠债。这副甲跟了我十年，你收着。"
      var.let_go = true
      QM "主线3放人"
    end },
  }
end

function steps.the_gate()
  call("ShowScenery", "dusk")
  if var.let_go then
    say "师……郭教头他，听说你来了账房，一个人拄着拐就来了。"
    say "霍青木从后门逃出来，撞上了他。老二是他从刀底下推开的。"
    narrate "你赶到前门时，他已经不说话了。"
  else
    TX "郭教头"
    say "来……来得倒快。比我当年快。"
    say "姓霍的跑了。阿二……阿二我推开了。"
    me "您别说话。"
    say "湘儿……替我跟湘儿说，爹这条腿，总算有一回是往前迈的。"
    narrate "他的手慢慢松开了。"
  end
  choose { { "安葬郭教头", function() QM "主线3埋葬" end } }
end

function steps.the_grave()
  call("ShowScenery", "dusk")
  say "坟头朝着铺子，他能看见炉火。"
  say "霍青木带着剩下的铁往北去了，投了金轮明王。明王拿咱们的铁打刀，早晚要打回来。"
  me "那就等他来。"
  say "等你五十五岁那年，我兄弟俩的锤子还在。"
  call("CreateZhuXianQuest", 4)
  lines.resume_year()
end

menu.conversation("ZhuXian3", steps)
