-- 令狐浪: a drunkard with a fine sword, cast out of his sect, who has until thirty-nine to be worth her hand.
local effort = use "lib/effort"
local menu = use "lib/menu"

local gorge = {}

-- 欧阳慕雪 finds him by the road.
function gorge.opening()
  call("ShowScenery", "ground/plain")
  narrate "被逐出师门的第七日，你在官道边醒来，怀里只剩一柄剑、半壶酒。"
  say "喂，醉鬼。方才那几个毛贼，是你闭着眼打发的？"
  me "是么？我只当是梦里有人来抢酒。"
  say "剑使得这样好，人却这样没出息。你往后打算去哪儿？"
  me "没人管了，哪儿都去得。"
  say "那便活出个样子来。我爹说过，要娶我的人，得先胜过天下第二的剑。"
  me "天下第一是谁？"
  say "我爹。——壑谷里住着一位老前辈，剑法通神。你先去找他。我那个傻师兄闻天语，借你用几年。"
  ZX(0)
end

-- 闻天语 at the gorge, where the old master sits by the water.
function gorge.gorge()
  say "就是那老头。钓了三天鱼，一条没上钩，脾气臭得很。"
  narrate "溪边的老者头也不回：「剑客？剑客都死在自己的剑下。你凭什么让老夫教你？」"
  ask("上不上？那老头可不会等你酒醒。", {
    effort.fight("凭这一剑", "侠客LHL01战斗开始"),
    { "改日再来" },
  })
end

function gorge.taught()
  say "剑是好剑，心太浮。你喝酒，是为了不去想被人赶出门的那天。"
  say "老夫有一门内功，专吸人内力。学了它，你的剑便有了根。只是根扎多深，看你自己。"
  QM "侠客LHL01传功"
  say "去吧。你师父在山门等你多年了，他不说，老夫替他说。"
  me "师父……他还肯见我？"
  ZX(1)
end

function gorge.beaten()
  say "哈，让你别喝那么多。站得起来么？"
  me "剑没错，是地太滑。"
  say "嘴比剑还硬。歇一歇，改日再去。那老头不会跑的。"
end

menu.conversation("ZX_LingHuL01", gorge)

local gate = {}

-- A stranger waits at the gate instead of his old master.
function gate.gate()
  narrate "[var=huashan]的山门前落满了松针。等在那里的，不是师父，是一个披着蓑衣的老人。"
  say "你师父不在了。临走时他说，会有个醉鬼回来。"
  say "他有一套剑法，没传给任何人。想要，便拿命来换。"
  ask("老人的竹杖轻轻一点，地上的松针齐齐断成两截。", {
    effort.fight("请前辈赐教", "侠客LHL02战斗开始"),
    { "容晚辈想想" },
  })
end

function gate.legacy()
  say "九剑，无招。你刚才那一下，已经有了三分意思。"
  QM "侠客LHL02传功"
  say "剩下的，去杀该杀的人时再学。铸剑谷里，你的师弟师妹们被人捆着，等人去救。"
  me "前辈到底是谁？"
  say "一个不该活这么久的人。去吧。"
  ZX(2)
end

menu.conversation("ZX_LingHuL02", gate)

local valley = {}

-- The men in black guard the captives; 慈清 is among them.
function valley.valley()
  narrate "铸剑谷的炉火早熄了。十几个[var=huashan]弟子被绑在剑架上，慈清师叔低着头，发髻散乱。"
  say "又来一个送死的。你是哪个门派的？"
  me "没有门派。一个路过的酒鬼。"
  say "那就死得干净些。"
  ask("两个黑衣人一左一右封住了谷口。", {
    effort.fight("拔剑", "侠客LHL03战斗开始"),
    { "暂且退开" },
  })
end

function valley.rescued()
  say "浪儿……当年逐你下山，是你师父替人顶了罪，也是替你挡了一刀。"
  say "他留下这口剑，说你若回来，便交给你。从今日起，你重归[var=huashan]。"
  QM "侠客LHL03授剑"
  me "师叔，弟子这些年……喝了不少酒。"
  say "以后少喝些。去吧，别让人家姑娘等太久。"
  ZX(3)
end

menu.conversation("ZX_LingHuL03", valley)

local suit = {}

-- 欧阳龙 in his hall, with 凌虚 already seated as a guest.
function suit.suit()
  call("ShowScenery", "ground/manor")
  narrate "白蛇山庄的正厅里焚着檀香。主座上的人眯着眼，客座上坐着一位道袍老者。"
  say "你就是慕雪说的那个醉鬼？凌虚道长也来为他徒儿提亲。先胜了道长，再来同我说话。"
  ask("凌虚放下茶盏，缓缓起身。", {
    effort.fight("道长，请", "侠客LHL04战斗1开始"),
    { "改日再来" },
  })
end

function suit.rival_beaten()
  say "后生可畏。贫道的徒儿，不配。"
  narrate "凌虚拂袖而去。主座上的人站了起来，手里多了一根蛇头杖。"
  ask("「天下第二的剑，你胜过了。天下第一的，还在这里。」", {
    { "岳父大人，得罪了", function() call("QuestMessage", "侠客LHL04战斗2开始") end },
  })
end

function suit.consent()
  say "……好。好剑。慕雪没看错人。"
  say "婚事定在开春。你若再喝得醉倒在官道上，老夫亲自来拆你的骨头。"
  me "岳父放心。往后的酒，都留到喜宴上喝。"
  call("QuestMessage", "侠客LHL04结束")
end

-- 闻天语 brings the news that it is too late.
function suit.too_late()
  narrate "这一年的秋天，闻天语提着两坛酒来找你，脸色很难看。"
  say "别等了。她爹把她许给了凌虚的徒弟，下个月过门。"
  me "……是我来得太晚。"
  say "来，喝。喝完这两坛，你便是个彻彻底底的闲人了。"
  call("QuestMessage", "侠客LHL超时结束")
end

menu.conversation("ZX_LingHuL04", suit)
