-- Forty. The hero kills 风雪's mother, loses the jade to 孟才学, and becomes all that keeps 风雪 alive.

local tale = use "story/tale"

local chapter = tale.chapter "主线反03"
local steward = tale.steward
local feng = tale.role "萧若兰3"
local huo = tale.role "花白凤2"
local meng = tale.role "江玉鹤1"

local steps = {}

steps[1] = function()
  steward(tale.by_sect {
    leader = "掌门，十年之期到了。范长老的仇再不报，底下的人便要自己去了。",
    ["逍遥派"] = "范云山坟上的松树，都比你高了。我不爱催人，只催这一回。",
    ["五毒教"] = "你师叔坟头的花开了十回，还没浇过仇人的血呢。",
    other = "十年期满。霍非云的头，或者你的。",
  })
  steward("她躲在[em6]绝情谷[/em6]。秦剑已点齐三百人，连那个小的一并料理。", {
    { "我一个人去，只杀一个", function() steward "三日。三日不回，他们便进谷。" end },
    { "我的猎物，谁碰谁死", function() steward "有这句话，那三百人便在谷外等上三日。" end },
  })
  chapter.go(2)
end

steps[2] = function()
  narrate "绝情谷里有一座空坟。坟前的女人头发全白了，正在剥一颗早已化掉的糖。"
  huo "来了。雪儿被我支去采药了，日落才回。"
  me "师叔留了一支簪子。我想是给你的。"
  huo "……样式真老。他就没买对过东西。"
  huo "我死，她活，是这个价吧？可我不会像他那样站着挨。"
  huo("往后追杀她的人多的是。你若连我都杀不了，留着也没用。", { chapter.fight(1, "等她把簪子插好") })
end

steps[3] = function()
  huo "够格了……别告诉她，我是她娘。师父死了，总比娘死了好受些。"
  narrate "药篓落地的声音。太阳还没有落山，她回来早了。"
  feng "我五岁就知道了。她夜里给我焐脚，以为我睡着了。"
  feng "[var=zhujuexingming]，拔你的兵刃。"
  narrate "谷口有人拨了一下算盘。一个账房先生踱了进来，身后跟着两名黑衣剑手。"
  meng "二位且慢。鄙人[em6]孟才学[/em6]，九曜会管账的。等这只母老虎咽气，鄙人等了二十年。"
  feng("……先杀他们。你的命，排在后头。", { chapter.fight(2, "把后背交给要杀你的人") })
end

steps[4] = function()
  meng "两名精锐，抚恤六百贯。唉，又是一笔。"
  meng "西岭的住处，绝情谷的路，都是鄙人卖给贵派的。收了钱，还有人替我动手，这才叫买卖。"
  feng "我爹，我娘，在你账上值多少？"
  meng("两条消息，共计四十贯。", { chapter.fight(3, "这笔账，拿命来平") })
end

steps[5] = function()
  if var.iswin then
    narrate "孟才学断了三根手指，跪地求饶。风雪举剑的一刹，他袖里弹出一只金钩。"
  else
    narrate "你单膝跪倒，再也护不住她的身侧。孟才学踱过来，袖里弹出一只金钩。"
  end
  narrate "金光一闪，她颈上的丝绳断了。"
  meng "货已收讫。至于人，离了玉只剩一炷香，就不劳鄙人费刀了。"
  narrate "霜从她的指尖爬上来。她一寸一寸挪到母亲身边，躺下了。"
  feng "玉丢了。还不了你了。……也好。"
  choose {
    { "欠着我的东西，休想死", function() narrate "你抵住她的后心，把半生的内力灌了进去。" end },
    { "你不是还要杀我么？", function() narrate "她的眼睛睁开了一线。你抵住她的后心，把内力灌了进去。" end },
  }
  chapter.go(6)
end

steps[6] = function()
  narrate "天亮时，霜退了。你的鬓角白了一绺。"
  feng "这能撑多久？"
  me "一年。每年[em6]冬至[/em6]，来找我。"
  feng "要我靠杀母仇人活着。[var=zhujuemenpai]折磨人，果然有一套。"
  feng "我娘的甲，你拿去。在我杀你之前，别让旁人得手。"
  ZX(4)
  narrate "你出谷时，对秦剑的三百人说，两个都死了。这一回，他看了看你的脸色，什么也没写。"
  tale.resume_year()
end

local scenes = { [1] = tale.HOME, [2] = "dusk", [6] = "home" }

conversation("ZhuXian_F03", chapter.script(steps, scenes))
