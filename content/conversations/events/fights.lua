-- The random events that come to blows.

local event = use "lib/event"

local function breakOut()
  narrate "牢里不见天日。你用一根锈钉磨了两个多月，终于趁着雷雨夜卸下了窗栅。"
  event.send "越狱"
  me "这笔账，先记下了。"
end

event.conversation("Event_ZhuaBu", {
  scenery = "ground/plain",
  opening = function()
    narrate "路边茶棚里，邻桌的客人盯了你半晌，从怀里抖出一张海捕文书。"
    say "[em6][var=zhujue][/em6]，画影图形在此，错不了。你的案卷，在衙门里摞了有三尺高。"
    ask("是自己把链子戴上，还是等我动手？", {
      event.choice("凭你也想拿我？", "抓捕"),
      { "束手就擒<size=60>  [em7]行动力-2[/em7]</size>", function()
        say "算你识相，省了一顿皮肉之苦。走吧。"
        breakOut()
        event.finish()
      end },
    })
  end,
  success = function()
    say "咳……拒捕伤差，罪加一等。你跑得了今日，跑不了一世。"
    me "那就叫他们下回派个像样的来。茶钱算你的。"
    event.finish()
  end,
  failure = function()
    say "早劝过你了。锁上，押回大牢，听候发落！"
    event.bear("伺机越狱<size=60>  [em7]行动力-2[/em7]</size>", breakOut)
  end,
})

event.conversation("Event_ShaShou", {
  scenery = "place/云梦泽",
  opening = function()
    narrate(pick {
      "三更时分，客栈的灯焰忽然一矮。窗纸上多了一个人影。",
      "渡船行到江心，艄公放下了橹。他虎口上的茧，不是摇橹磨出来的。",
      "长街落雨，迎面一把伞压得很低。擦肩的一瞬，伞下寒光一闪。",
    })
    say "有人出了价。你的名头越响，价钱就越好。"
    me "谁出的价？"
    ask("行有行规。你若赢了，我也不会说。", { event.choice("那便动手吧", "杀手") })
  end,
  success = function()
    say "……这单买卖，价钱开低了。"
    narrate "一蓬白烟炸开。烟散时，地上只剩几点血迹，和退还雇主的半锭定银。"
    event.finish()
  end,
  failure = function()
    narrate "最后一击正要落下，远处忽然响起了人声。"
    say "我从不当着旁人做活。你这条命，暂且寄下。"
    event.bear "裹伤离去"
  end,
})

event.conversation("Event_QuanJie", {
  scenery = "place/九嶷山",
  opening = function()
    narrate "山道正中坐着一位僧人，肩上落满松针，看来已等了很久。"
    say "阿弥陀佛。贫僧一路行来，替三户人家念了经。他们提起的，都是施主的名字。"
    ask("刀上的血洗得掉，心上的洗不掉。施主，回头吧。", {
      event.choice("和尚，让路", "不听劝"),
      { "大师说得是<size=60>  [em7]侠义值+50[/em7]</size>", function()
        event.send "听劝"
        say "善哉。一念既转，脚下便是岸。贫僧这几日，没有白等。"
        event.finish()
      end },
    })
  end,
  success = function()
    say "贫僧修为浅薄，拦不住施主。只是这条路越走越窄，望你好自为之。"
    me "路是我自己的，不劳大师费心。"
    event.finish()
  end,
  failure = function()
    say "菩萨低眉不成，只好金刚怒目。施主且坐，听贫僧把这卷经念完。"
    narrate "你动弹不得，足足听了三天三夜。此后每起恶念，耳边便响起木鱼声。"
    event.bear "算你厉害"
  end,
})

event.conversation("Event_TiaoZhan", {
  scenery = "place/扬州",
  opening = function()
    narrate "酒楼上人声正沸，一封战帖越过三张桌子，端端正正落在你的杯旁。"
    say "在下[em6][var=duishou][/em6]，承江湖朋友抬爱，送了个名号，叫作「[em6][var=chenghao][/em6]」。"
    ask("近来人人都说你比我更配得上它。今日当众比过，你赢了，名号归你！", {
      event.choice("请赐教", "挑战"),
      { "恕不奉陪<size=60>  [em7]有损名声[/em7]</size>", function()
        event.send "拒绝挑战"
        say "哈！诸位都瞧见了。盛名之下，不过如此。"
        event.bear "由他们说去"
      end },
    })
  end,
  success = function()
    say "好功夫，我输得不冤。从今往后，「[em6][var=chenghao][/em6]」便是阁下了。"
    narrate "满楼轰然叫好。不出半月，这一战已被说书人编成了三回。"
    event.finish()
  end,
  failure = function()
    say "承让。看来江湖传言，也不能尽信。"
    narrate "看客们摇着头散了。不出半月，这一败便传遍了南北。"
    event.bear "技不如人，来日再会"
  end,
})

event.conversation("Event_BaoChou", {
  scenery = "ground/street",
  opening = function()
    narrate "行至窄巷，前后的出口同时被人堵住了。当先那张脸，你认得。"
    say "你大概早忘了。可那一日的事，我没有一夜不想起。"
    ask("单凭我是奈何不了你，所以特地请来了[em6][var=bangshou][/em6]。新账旧账，今日一并算清！", {
      event.choice("一起上吧", "报仇"),
    })
  end,
  success = function()
    say "连[var=bangshou]也……好，好。只要我还有一口气，这事就不算完。"
    narrate "几人互相搀扶着去了。这个结，靠拳脚是解不开的。"
    event.finish()
  end,
  failure = function()
    say "原来你也有趴在地上的时候。我不要你的命，只要你记住这个滋味。"
    event.bear "冤冤相报，认了"
  end,
})

event.conversation("Event_MenPaiBiShi", {
  scenery = "arena",
  opening = function()
    say "每年这个时候，同辈弟子都要比上一场。今年与你对阵的，是[em6][var=duishou][/em6]。"
    ask("点到为止。赢的记功，输的罚过。", {
      event.choice("弟子领命", "门派比试开始"),
    })
  end,
  success = function()
    say "打得好。这一份功劳，记在你名下。"
    event.finish()
  end,
  failure = function()
    say "输了便是输了。回去好好练，明年再来。"
    event.bear "弟子知错"
  end,
})

event.conversation("Event_JiaoXun", {
  scenery = "ground/street_night",
  opening = function()
    narrate "暗巷里闪出几条人影，为首那人把玩着一柄短刀。"
    say "听说你最近风头很劲？兄弟们看着不大顺眼。"
    ask("拿[em6][var=xiaohao][/em6]出来孝敬，今日便放你过去。", {
      event.choice("来吧", "出手战斗"),
      { "破财消灾", function()
        event.send "求饶"
        say "识相。往后走路，低着头些。"
        event.bear "忍了"
      end },
    })
  end,
  success = function()
    say "好……好手段。这笔账，咱们日后再算！"
    event.finish()
  end,
  failure = function()
    say "就这点本事，也敢在江湖上混？东西我们收下了。"
    event.bear "技不如人"
  end,
})

event.conversation("Event_QiangJie", {
  scenery = "place/鸣沙山",
  opening = function()
    narrate "沙丘后冲出一伙马贼，把你围在当中。"
    say "别的不要，就要你包袱里那件[em6][var=itemname][/em6]。"
    ask("交出来，留你一命。", {
      event.choice("有本事来拿", "出手战斗"),
      { "给你们", function()
        event.send "交出"
        say "算你识相！兄弟们，走！"
        event.bear "破财消灾"
      end },
    })
  end,
  success = function()
    say "点子扎手，扯呼！"
    narrate "马贼们一哄而散，只留下满地蹄印。"
    event.finish()
  end,
  failure = function()
    say "早交出来，何必吃这顿苦头？"
    event.bear "认栽"
  end,
})
