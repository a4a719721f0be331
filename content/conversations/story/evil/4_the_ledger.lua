-- Fifty-five. The jade is won back, and 孟才学's ledger shows what 风雪 has refused for fifteen years.

local tale = use "story/tale"

local chapter = tale.chapter "主线反04"
local feng = tale.role "萧若兰4"
local meng = tale.role "江玉鹤2"

local steps = {}

steps[1] = function()
  narrate "十五个冬至。她每回踏雪而来，坐一夜，天亮便走，从不碰你备下的那碗饺子。"
  feng "今年不必运功了。孟才学在扬州，[em6]别有洞天[/em6]。他毒死了会主，如今九曜会是他的。"
  feng("你的手比去年抖得厉害。再替我续两年，先死的就是你。", {
    { "你在担心我？", function() feng "我担心你死得不是时候。" end },
    { "我是去拿我的玉", function() feng "最好是这样。" end },
  })
  chapter.go(2)
end

steps[2] = function()
  narrate "洞里没有金银，只有账本，一直堆到洞顶。那块玉被他拿来焐着茶壶。"
  meng "稀客。鄙人算过，[var=zhujuechenghu]十五年耗去的内力，够练成两个天下第一。图什么呢？"
  meng "不如这样。您把她留下，玉您带走，回去销了那笔押命的账。两全其美。"
  feng "价钱很公道。你可以答应。"
  choose {
    chapter.fight(1, "杀了你，两样都是我的"),
    chapter.fight(1, "你不该拿它焐茶"),
  }
end

steps[3] = function()
  meng "亏了……这一笔，亏大了。临了，送您一条消息，不收钱。"
  meng "每年冬至前，鄙人都给她去一封信：提您的头来，玉就归她。"
  meng "您运功的时候，后心可是空的。十五回啊……账上记着，十五回，都是「未成交」。"
  feng "住口！"
  narrate "剑光一闪，他住了口。她握着剑，背对着你，肩膀抖得厉害。"
  feng("我只是没找着机会。我娘在天上看着，我怎么会……出招！现在就出招！", {
    chapter.fight(2, "好，给你这个机会"),
    { "垂手不动", function()
      narrate "剑刺进你肩头一寸，便再也进不去了。"
      feng "你们门里的人，是不是都只会这一招？我爹是这样，你也是这样！"
      var.iswin = false
      chapter.go(4)
    end },
  })
end

steps[4] = function()
  if var.iswin then
    feng "你没有让我。……多谢。输给你，我至少还能告诉我娘，我试过了。"
    feng "他箱底那件玉衣，你穿走。你的后心，往后别再空着。"
  else
    feng "就差一寸。十五年了，总是差这一寸。我恨的不是你，是这一寸。"
  end
  narrate "你拾起玉，擦去茶渍，递了过去。她看了很久才接。"
  feng "再借十年。这十年我不来，你也别找我。我要把那十五个冬至忘干净。"
  narrate "她挥剑割下一截衣袖，丢在你脚边。"
  feng "一刀两断。十年后我来还玉，那时候，我的剑不会再停。"
  ZX(5)
  narrate "那年冬至，你照旧煮了两碗饺子。煮完才想起来。"
  tale.resume_year()
end

local scenes = { [1] = "place/不老峰", [2] = "place/扬州" }

conversation("ZhuXian_F04", chapter.script(steps, scenes))
