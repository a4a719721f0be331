-- The examiners on the map: each puts one question of an art to the hero, and leaves once it has been answered.

local affair = use "lib/affair"

local function exam(title, prefix, voice)
  affair.conversation(title, {
    asking = function()
      call "DescribePartner"
      narrate(voice.scene)
      say(voice.greeting)
      local choices = {}
      for slot = 1, 4 do
        local answer = var["daan" .. slot]
        if answer and answer ~= "" then
          choices[#choices + 1] = { answer, function() AM(prefix .. "答案" .. slot) end }
        end
      end
      choices[#choices + 1] = { "容我想想", function() return "later" end }
      if ask(var.timu, choices) == "later" then return say(voice.later) end
      return affair.proceed(title)
    end,
    right = function()
      say(voice.right)
      affair.finish()
    end,
    wrong = function()
      say(voice.wrong)
      affair.finish()
    end,
  })
end

exam("A_KaoWuXue", "考武", {
  scene = "一个背着书箱的老者拦住了你，箱里塞满了手抄的拳谱剑诀，边角都磨毛了。",
  greeting = "老朽半生游历，专记各派武学。[var=hero_address]是练家子，可愿答老朽一问？答得上来，有兵刃相赠。",
  later = "不急，老朽今年都在这一带抄书。",
  right = "好！看来[var=hero_address]不只会动手，也肯动脑子。这件[em6][var=itemname][/em6]，正配你。",
  wrong = "差了，差了。武学一道，知己知彼，方能百战不殆啊。",
})

exam("A_KaoYinYue", "考琴", {
  scene = "有人抚琴，一曲终了，余音绕了三绕才散。",
  greeting = "弦断有谁听？在下寻觅知音多年。[var=hero_address]若听得懂，便请答我一问。",
  later = "琴在，人在。想好了再来。",
  right = "知音难觅，今日竟遇上了！这份[em6][var=itemname][/em6]，送与知音。",
  wrong = "……罢了。高山流水，本就难求。",
})

exam("A_KaoQiYi", "考棋", {
  scene = "石桌上摆着一局残棋，黑白犬牙交错。对坐的人拈着一枚白子，半晌不落。",
  greeting = "[var=hero_address]也懂手谈？答得上我这一问，这份[em6][var=itemname][/em6]便是你的。",
  later = "棋局不急，想好了再落子。",
  right = "妙！一语中的。[em6][var=itemname][/em6]，请收下。",
  wrong = "落子无悔。可惜了，这一手差了。",
})

exam("A_KaoWenXue", "考书", {
  scene = "一个青衫书生立在墙下，正提笔题诗，墨迹淋漓未干。",
  greeting = "兄台留步！小生偶得一句，下文却想不起来了。兄台可愿指教？",
  later = "小生在此恭候，兄台想起来再说。",
  right = "正是，正是！兄台满腹锦绣。区区[em6][var=itemname][/em6]，聊表谢意。",
  wrong = "……似乎不是这一句。小生再去翻翻书。",
})

exam("A_KaoHuaHua", "考画", {
  scene = "檐下挂着几幅新画的山水，画师正蹲在地上研墨，十指都染得乌黑。",
  greeting = "[var=hero_address]看画的神情，像个行家。可愿答老夫一问？",
  later = "画不会跑，想好了再来看。",
  right = "知画者难得。这份[em6][var=itemname][/em6]，你拿去赏玩。",
  wrong = "哈，看来[var=hero_address]只看个热闹。",
})

exam("A_KaoChaYi", "考茶", {
  scene = "竹炉上的水初沸，茶香四溢。煮茶的人摆好了两只杯子。",
  greeting = "有缘人，请坐。答得上一问，这份[em6][var=itemname][/em6]便赠与你。",
  later = "茶凉了可以再煮，你想好了再来。",
  right = "好一个懂茶之人。[em6][var=itemname][/em6]，请收好。",
  wrong = "茶有千味，这一味，你还没尝出来。",
})

exam("A_KaoJiuYi", "考酒", {
  scene = "一个醉汉抱着酒坛，见你过来，眯着眼招了招手。",
  greeting = "来来来，陪我喝一碗！不过先答我一问——答错了，酒钱你付。",
  later = "酒还多着呢，想好了再来。",
  right = "痛快！是个懂酒的。这份[em6][var=itemname][/em6]，拿去拿去。",
  wrong = "错啦！哈哈，罚你……罢了，酒钱我自己付。",
})
