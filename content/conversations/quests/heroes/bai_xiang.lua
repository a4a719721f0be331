-- 白湘: the last of her house, with her father's sword and ten years before its chill is gone for good. She says little,
-- and none of it twice. 仲络玄 is all warmth and good counsel, until the sword is whole again.
local effort = use "lib/effort"
local menu = use "lib/menu"

local capital = {}

-- The night her home burns.
function capital.opening()
  narrate "火烧了一夜。天亮时，白家庄只剩下一座门楼。"
  say "搜！一个十八岁的丫头，还能插翅飞了不成？"
  call("ShowScenery", "ground/river")
  narrate "你伏在芦苇深处，咬着袖口，一声不出。怀里那柄墨黑的剑，冰得不像剑，倒像一块冻了十年的石头。"
  say "罢了。没爹没娘的，谅她也熬不过这个冬天。走！"
  narrate "爹倒下前，只来得及说一句：「去京师，青石巷，找你仲叔叔。」"
  me "我会活下去。活得比你们谁都久，比你们谁都强。"
  ZX(0)
end

-- 仲络玄, her father's sworn brother, in a wet lane of the capital; the gang's spies have followed her there.
function capital.lane()
  call("ShowScenery", "ground/street")
  if var.zichuang then
    say "湘儿，你闭关这些日子，我一步也没离开这条巷子。剑法成了，便往下走吧。"
    QM "侠客BX01闭关"
    return
  end
  if var.yisheng then return capital.beaten() end
  narrate "青石巷里下着细雨。巷尾的书铺没点灯，门口站着一个青衫中年人，撑着伞，像是等了很久。"
  say "这柄剑……你是白大哥的女儿？我是仲络玄。你爹的事，我听说了。"
  me "他说来找你。我来了。"
  say "好孩子，进来说话——"
  narrate "话音未落，两边屋檐上翻下三条黑影，刀光直取你怀里的剑。"
  say "[var=bangpai]的探子！湘儿，退到我身后！"
  ask("这一战，输了便没有以后。", {
    effort.fight("我不退", "侠客BX01战斗开始"),
    { "先避一避", function()
      narrate "你拉着仲络玄闪进书铺，从后门穿了出去。雨声盖住了脚步，探子们扑了个空。"
      say "躲得过今日，躲不过明日。他们还会来的。"
    end },
  })
end

-- The spies are dead; he tells her what the sword has lost.
function capital.beaten()
  call("ShowScenery", "ground/street")
  say "好狠的剑。白大哥若看见，不知该欢喜还是难过。"
  say "只是你使的还是小时候的架子。白家的剑法，随你爹一起埋了；墨玉剑认的是剑意，不是招式。"
  say "它离了主人，寒气一年一年地散。十年之内不能复寒，便是一块凡铁。"
  me "那我就自己练一套。"
  say "……好。书铺后面有间静室，你去。外面有我。"
  narrate "你抱剑入室，掩上了门。"
  QM "侠客BX01闭关"
end

-- She comes out with a sword art of her own; he points her to the manual that can bring back the chill.
function capital.seclusion()
  narrate "三个月后，静室的门开了。你一剑刺出，窗外的雨丝断成两截，断口上凝着一层薄霜。"
  say "这一剑，已经不是白家的剑了。是你自己的。"
  say "可要墨玉剑复寒，还得有一门至阴至寒的内功。扬州别有洞天的丁雪如，家藏一部《[var=jingshu]》。"
  say "你还有[var=jinian]年。[var=bangpai]也在找这柄剑，越早越好。"
  me "我去借。"
  say "丁姑娘是个好人，不会难为你。我在这里替你守着消息。"
  ZX(1)
end

menu.conversation("ZX_BaiX01", capital)

local manual = {}

-- 丁雪如 among her books: the manual was stolen before the hero came.
function manual.borrow()
  narrate "别有洞天是一处藏在山腹里的书阁，满墙都是书。一个素衣姑娘从书架后探出头来，手里还捧着一卷。"
  say "你是仲先生信里说的白姑娘？《[var=jingshu]》……你来晚了一步。"
  say "上个月车迟国的王子来借书，说要供在他们国中的寺里。我没答应，他便夜里来拿了。"
  me "他在哪里？"
  say "听说在普陀山南天门，等着渡海回国。白姑娘，那人武功很高，你……"
  me "我会拿回来。"
  QM "侠客BX02P2"
  say "我把书阁锁了，去城里躲些日子。书拿回来，你再来这里找我。"
end

-- The prince at the sea gate, with the stolen manual in his sleeve.
function manual.thief()
  call("ShowScenery", "place/普陀山")
  narrate "南天门外海风很大。一个披着金红袈裟的年轻人坐在石阶上，膝上摊着一卷书，正看得入神。"
  say "中原的书，中原人看不懂，本王子带回去，才算没有埋没。"
  me "那是丁家的书。"
  say "书上又没写姓丁。你想要，便来拿——先说好，本王子出手，不留活口。"
  ask("他把书卷揣进袖里，缓缓起身。", {
    effort.fight("拿书来", "侠客BX02战斗开始"),
    { "改日再来" },
  })
end

-- Beaten, he gives the manual up.
function manual.recovered()
  narrate "金红的袈裟铺在石阶上。车迟王子捂着胸口，半晌才喘匀了气。"
  say "……中原果然有人。拿去。本王子这就渡海，再也不来了。"
  me "书若少了一页，我便渡海去找你。"
  QM "侠客BX02P4"
end

-- Home again, 丁雪如 lets her read it.
function manual.returned()
  say "真的拿回来了！白姑娘，你受伤了没有？"
  me "没有。书你收好。我只借看几日。"
  say "何必借？就在这里看吧。这门功夫我练不成，你练得成，便不算白白藏着。"
  narrate "你在书阁里坐了七天七夜。出来时，指尖碰到的茶水结了一层冰。"
  QM "侠客BX02传功"
  say "仲先生又来信了，说墨玉剑要在鸣沙山的血池里复寒，他在那里等你。"
  me "多谢。"
  ZX(2)
end

menu.conversation("ZX_BaiX02", manual)

local pool = {}

-- At the blood pool without the sword in hand.
function pool.unarmed()
  say "湘儿，你来了。剑呢？"
  say "血池只认剑，不认人。把墨玉剑佩在身上，再来找我。"
end

-- At the pool's stone door.
function pool.pool()
  call("ShowScenery", "ground/bloodpool")
  if var.yisheng then return pool.fallen() end
  if var.hanqi then return pool.unmasked() end
  narrate "鸣沙山的血池藏在一座石窟深处，池水暗红，终年不冻。池边一扇石门，门缝里透出刺骨的寒气。"
  say "门后便是寒潭。人进去，以内力引潭中寒气入剑，稍有差池，便是寒毒攻心。"
  if not var.cantuikai then
    say "这扇门，没有[var=tishi]推不开。你再练练，我等你。"
    return
  end
  ask("石门在你掌下缓缓推开。", {
    { effort.label("入潭"), function()
      if effort.can() then QM "侠客BX03入潭" end
    end },
    { "再等等" },
  })
end

-- Out of the pool, the sword still warm.
function pool.failed()
  call("ShowScenery", "game/baix_jiantu")
  narrate "你被寒气顶出了潭水，浑身发抖，剑身上的霜一眨眼便化了。"
  say "不急，不急。调息一阵，改日再来。剑在，潭在，我也在。"
end

-- The sword is cold again, and he holds out his hand for it.
function pool.unmasked()
  call("ShowScenery", "game/baix_jiantu")
  narrate "墨玉剑在你手里轻轻一颤，剑身泛起一层青光，四下的空气都冷了下来。"
  say "好剑……十年了。湘儿，把剑给我看看。"
  me "……你的伞。那夜在白家庄，芦苇外面，也有一把这样的伞。"
  say "你倒是记性好。不错，是我带[var=bangpai]的人去的。白大哥宁死不肯交剑，我只好等你替我把它养好。"
  say "这几年，多谢你了。"
  ask("他收起笑，拔出了剑。", {
    { "拔剑", function() call("QuestMessage", "侠客BX03战斗开始") end },
    { "退出石窟", function()
      me "你等着。"
      say "我等了十年，不差这几日。"
    end },
  })
end

-- He lies by the pool.
function pool.fallen()
  call("ShowScenery", "game/baix_jiantu")
  narrate "仲络玄跪在池边，血顺着剑尖滴进池里，分不清哪一滴是他的。"
  say "……是我看走了眼。白大哥的女儿，比他狠。"
  me "不是狠。是你教的。"
  narrate "你擦净剑，走出石窟。鸣沙山的风很大，沙子打在脸上，像那年冬天的雪。"
  call("QuestMessage", "侠客BX03结束")
end

-- The years are up: the sword has lost its last chill, and the gang has found her.
function pool.too_late()
  narrate "这一年的冬天，墨玉剑上最后一点寒意散尽了，摸上去和寻常铁剑没有两样。"
  say "湘儿，[var=bangpai]的人到了城外。这柄剑已经护不住你了，放下它，隐姓埋名，好好活着。"
  me "……我答应过自己，要活下去。"
  narrate "你把剑留在了桌上，连夜出了城，从此江湖上再没有人见过白家的女儿。"
  call("QuestMessage", "侠客BX超时结束")
end

menu.conversation("ZX_BaiX03", pool)
