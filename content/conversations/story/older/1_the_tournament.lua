-- Twenty. 郭教头 takes his pupil to the youth tournament that 上官鹤 holds every ten years, and that 上官鹤 has
-- bought every time since he broke 郭教头's leg at one.
local lines = use "story/older/lines"
local menu = use "lib/menu"

local guo = lines.role "郭教头"
local he = lines.role "上官鹤"
local steps = {}

function steps.the_yard()
  say "十岁了？腕子细得跟筷子似的。"
  me "我能扎一个时辰的马步。"
  say "一个时辰，够人家把你打趴下二十回。——听好，十年后上官府开[em6]少年英雄大会[/em6]，天下二十岁的娃娃都去。"
  say "我年轻时也去过。没赢，腿也没带回来。"
  me "那您还让我去？"
  say "正因为这样才让你去。这十年，你给我把功夫练扎实了。到时候我亲自领你上路。"
  call("CreateZhuXianQuest", 1)
end

function steps.the_summons()
  say "[var=zhujuename]，郭教头托人捎了信来：上官府的少年英雄大会下月开场，他在山下等你。"
  say "那位老教头一条腿是在大会上断的。这趟去，不只是你一个人的事。"
  choose {
    { "这就下山", function() QM "主线1出发" end },
    lines.not_yet("今年还不是时候", function() say "也罢。他等了二十年，不差这一年。" end),
  }
end

function steps.the_road()
  call("ShowScenery", "ground/river")
  say "来了？让我看看……嗯，比十年前像样些。走，路上还有四天。"
  narrate "第三天傍晚，两个穿上官府号衣的汉子横刀拦在桥头。"
  TX "上官鹤追兵"
  say "郭瘸子，我家老爷说了，你教出来的人不许进会场。识相的，掉头回去。"
  guo "上官鹤连二十岁的娃娃都怕，倒也难得。[var=zhujuename]，你左我右。"
  choose {
    lines.fight(1, 1, "与郭教头并肩", true),
    lines.fight(1, 1, "我一个人就够了", true),
  }
end

function steps.after_the_ambush()
  call("ShowScenery", "ground/river")
  say "好。刀口见过血，上台才不会腿软。"
  me "他为什么不让我进会场？"
  say "二十年前我在台上赢了他，他买通裁判判我输，又在后台打断了我的腿。他怕的不是你，是我教的功夫。"
  say "上了台，只管打。别的，打完再说。"
  choose { { "进会场", function() QM "主线1开始大会" end } }
end

function steps.the_first_bout()
  call("ShowScenery", "arena")
  say "诸位英雄！少年英雄大会第一场：[var=zhujuename]，对[var=duishou]！"
  narrate "上官鹤走下台时，在你耳边压低了声音。"
  say "良朋是我看中的孩子。你这一场输得好看些，上官府少不了你一份前程。"
  choose {
    lines.fight(1, 2, "前程我自己挣"),
    lines.fight(1, 2, "只抱了抱拳，走上台去"),
  }
end

function steps.into_the_final()
  call("ShowScenery", "arena")
  say "……第一场，[var=zhujuename]胜。"
  narrate "台下的郭教头把拐杖往地上一顿，顿得很响。"
  say "按规矩，胜者有彩头。这件护心甲，你收好。"
  QM "主线1战斗2奖励"
  say "决赛：[var=zhujuename]，对[var=duishou]。"
  narrate "对面是个眉目清冷的姑娘，出剑的起手式，竟和郭教头教你的一模一样。"
  TX "郭湘"
  say "我爹也教过你？那他一定没告诉你，他还教过我。"
  choose { lines.fight(1, 3, "请") }
end

function steps.out_in_the_first()
  call("ShowScenery", "arena")
  say "第一场，[var=duishou]胜。——年轻人，我给过你台阶。"
  narrate "陆良朋扶你起来，低声说了句「对不住」。他不敢看台下的上官鹤。"
  narrate "你在人群里找到郭教头。他什么也没说，只把水囊递了过来。"
  choose { { "跟他回去", function() QM "主线1最后" end } }
end

function steps.champion()
  call("ShowScenery", "arena")
  say "决赛……[var=zhujuename]胜。"
  narrate "上官鹤念出这几个字，像咽下了一枚铁钉。"
  say "黑铁甲一副，是本届魁首的。"
  QM "主线1冠军奖励"
  say "郭兄，你教出个好徒弟。可惜呀，一个瘸子的徒弟，江湖上谁肯认？"
  narrate "满场哄笑。郭教头拄着拐，一言不发。"
  choose { { "扶他离开", function() QM "主线1最后" end } }
end

function steps.runner_up()
  call("ShowScenery", "arena")
  say "决赛，[var=duishou]胜。第二名，[var=zhujuename]。"
  TX "郭湘"
  say "你比我想的难缠。下一回，未必是我赢。"
  he "亚军也有彩头。护心甲一副，拿去吧。"
  QM "主线1亚军奖励"
  choose { { "去找郭教头", function() QM "主线1最后" end } }
end

function steps.homeward()
  call("ShowScenery", "dusk")
  say "回去的路上我一直在想，你比我那时强。"
  me "湘姑娘是您的女儿？"
  say "她娘带她走的时候，她才五岁。我只能隔一年去看一回，偷偷教几手。她如今肯叫我一声爹，是你打出来的。"
  say "上官鹤当年拿走的不止我的腿，还有郭家的铁匠铺，连铺子里两个学徒，阿大阿二，也成了他的人。"
  say "你还年轻。等你三十岁，再替我去要回来。"
  call("CreateZhuXianQuest", 2)
  narrate "这是你头一回觉得，身上背着别人的账。"
  lines.resume_year()
end

menu.conversation("ZhuXian1", steps)
