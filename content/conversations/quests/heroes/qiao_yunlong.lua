-- 乔云龙: ten years on the road for the sect, then the gathering at which the old leader hands over his staff.
local menu = use "lib/menu"

local story = {}

-- 汪剑髯, under the old locust tree, sends him out.
function story.opening()
  narrate "总舵的老槐树下，酒坛已空了三只。"
  say "云龙，你今年二十了。拳脚上的事，我能教的都教了。"
  me "弟子还差得远。"
  say "差的不是拳脚，是路。没挨过饿，没受过冤，便不知道这双拳头该为谁打。"
  say "帮主老了。十年后的[em6]门派大会[/em6]上，他要把打狗棒交出去。交给谁，看这十年。"
  me "弟子该去哪里建这份功？"
  say "功劳不用你去找。这几年江湖不太平，[em6]外敌迟早犯到帮里头上[/em6]，到时自有人来唤你；挺身挡在前头，便是头一件功劳。"
  say "其余的日子，把功夫练扎实。大会上不服你的人，只认拳头。"
  me "那弟子便出去走走，天下有多大，就走多远。"
  say "去吧。碗带上，别丢了叫花子的本分。"
  ZX(0)
end

-- Ten years later: the gathering, and the elder who will not bow.
function story.gathering()
  narrate "十年之期已到。聚义厅前黑压压坐满了各路分舵的弟子，帮主的位子空着。"
  say "云龙，帮主今早把棒子交到我手里，说：给乔云龙。"
  narrate "人群里站起一条铁塔似的汉子，是执法长老[em6]杜老大[/em6]。"
  TX "杜老大"
  say "一根棍子，传给一个十年不着家的毛头小子？[var=bangpai]的规矩，帮主之位，能者居之。"
  ask("我要和你比棍。这一场不比切磋，上了台，便是生死由命。你怎么说？", {
    { "上台", function()
      me "杜长老，请。"
      call("QuestMessage", "侠客QYL战斗1开始")
    end },
    { "再等一年", function()
      me "容弟子再磨一年。明年今日，必定登台。"
      say "……也好。我杜老大等得起。"
      call("NextYearDialogue", 1)
    end },
  })
end

-- 岳老三, the loud old beggar of the hall, tells what the fight was about.
function story.verdict()
  narrate "杜老大倒在台下，半晌爬不起来。一个缺了门牙的老叫花子挤出人群，一把揪住他的领子。"
  say "姓杜的，你当老子瞎？去年冬天，是谁把分舵的粮账卖给了东厂的狗腿子？"
  say "老子跟了你三个月。你想当帮主，是想把弟兄们整窝端给人家当奴才！"
  me "岳三叔，把账本给我。"
  say "给你，都给你！嘿，老帮主没看走眼。小子，不，帮主——老子岳老三，头一个服你。"
  call("QuestMessage", "侠客QYLP03")
end

-- A young disciple brings the bowl and the staff.
function story.succession()
  narrate "日头偏西。一个十五六岁的小叫花双手捧着打狗棒和一只豁口破碗，跑得满头大汗。"
  say "乔、乔帮主！汪长老说，这两样，请您收下。"
  say "弟子……弟子往后也想像您这样，走遍天下，再回来。"
  me "碗是要饭的，棒是打狗的。别把它们当宝贝，当本分。"
  narrate "台下数千弟子齐声高呼。[var=bangpai]有了新的帮主。"
  call("QuestMessage", "侠客QYL结束")
end

menu.conversation("ZX_QiaoYL", story)
