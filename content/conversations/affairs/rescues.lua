-- The affairs in which someone is in trouble and the hero steps in: bullied villagers, a man hunted by his enemy.

local affair = use "lib/affair"

affair.conversation("A_QiYaLiangMin", {
  opening = function()
    narrate "村口的鸡鸭四散，一个官兵揪着老农的领子，另一手拎着刚抢来的半袋米。"
    say "交不出粮，就拿人抵！老子们替朝廷守这一方，吃你几口米怎么了？"
    TX "v:villagerkey"
    say "[var=chenghu]，救救俺们吧！今年的粮早交过三回了……"
    ask("官兵斜眼看着你，手里的刀鞘一下一下地拍着：看什么？也想吃官司？", {
      affair.fight("教训教训这群兵痞", "欺压良民出手教训"),
      affair.leave("官家的事，管不了"),
    })
  end,
  success = function()
    say "[var=chenghu]的大恩大德，俺们全村都记着！这块玉是祖上传下的，您一定收下。"
    narrate "几个官兵丢下米袋，连滚带爬地跑了。村里的孩子跟在后头扔石子，一直追到村外。"
    affair.finish()
  end,
  failure = function()
    say "[var=chenghu]……是俺们连累你了。你快走吧，他们还会回来的。"
    affair.bear "走，来日再算"
  end,
})

affair.conversation("A_XunQiuBiHu", {
  opening = function()
    narrate "一个人跌跌撞撞地扑到你面前，衣衫褴褛，背上还插着半截断箭。"
    say "[var=chenghu]救命！[em6][var=duishou][/em6]追了我三个月，今日是要赶尽杀绝了！"
    say "当年的事另有隐情……我一个人打不过他，求你帮我挡这一回！"
    ask("远处马蹄声急，越来越近。", {
      { "他为何要杀你？", function()
        say "他说我害死了他师父。可那晚动手的另有其人，我只是……只是没拦住。"
        narrate "他说到这里，低下了头。马蹄声已经到了跟前。"
        ask("来不及多问了。", {
          affair.fight("先保住你的命再说", "寻求庇护战斗开始"),
          affair.leave("这是你们的恩怨"),
        })
      end },
      affair.fight("有我在，他伤不了你", "寻求庇护战斗开始"),
      affair.leave("冤有头债有主，你自己了结吧"),
    })
  end,
  success = function()
    say "这一回算你们走运。[var=chenghu]，你可知道自己护的是什么人？"
    narrate "[var=duishou]调转马头去了。身后那人跪地连磕了三个头。"
    affair.finish()
  end,
  failure = function()
    say "不自量力。念你是个外人，饶你一回。人，我带走了。"
    affair.bear "拦不住，终究拦不住"
  end,
})
