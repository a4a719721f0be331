-- The enemies whom only a sect's leader is called to meet: a demon lord come back, and a preceptor from beyond the
-- passes. Both battles are seven a side.

local affair = use "lib/affair"

affair.conversation("A_DaMoTou", {
  opening = function()
    narrate "荒废多年的古庙里又亮起了灯火。殿前站满了黑衣人，正中的高座上，一人缓缓睁开眼睛。"
    say "二十年了。当年围攻本座的那些掌门，死的死，老的老。如今这江湖，轮到谁来做主？"
    say "你也是一派掌门？很好。今日便先拿你，来祭本座的刀。"
    narrate "门人在你身后低声道：掌门，这魔头当年一夜之间连挑三派，咱们是不是先请各派援手？"
    ask("他身后六名高手同时踏前一步。", {
      affair.fight("召集门人，决一死战", "大魔头大战"),
      affair.leave("暂且退守，再作计较"),
    })
  end,
  success = function()
    say "咳……想不到，想不到本座竟败在一个后生手里……"
    narrate "魔头负伤遁去，旧部作鸟兽散。各派掌门闻讯，纷纷遣人送来贺礼。"
    narrate "古庙的灯火灭了。山下的百姓说，那一夜的刀声，比二十年前还要响。"
    affair.finish()
  end,
  failure = function()
    say "不堪一击。回去告诉天下人，本座回来了。"
    narrate "你被门人拼死抢了回来，伤得极重。"
    affair.bear "此仇不共戴天"
  end,
})

affair.conversation("A_GuanWaiGuoShi", {
  opening = function()
    narrate "城外旌旗蔽日。一个身披绛红袈裟的番僧端坐马上，身旁六名高手，个个气度不凡。"
    say "中原武林，不过如此。你既是一派之主，便来试试我西域的功夫。"
    narrate "城中已有三派掌门负伤，败下阵来的弟子横七竖八地躺在城根下。"
    say "本国师只要中原各派奉上武学典籍，便即退兵。你若识相，也省得多流些血。"
    ask("各派弟子都望着你。", {
      affair.fight("率众迎敌", "关外国师大战"),
      affair.leave("敌势太盛，从长计议"),
    })
  end,
  success = function()
    say "中原……果然有人。本国师记下了，[var=zhujuexing]掌门。"
    narrate "国师收兵北去。城头上的欢呼声，一直传到了十里之外。"
    affair.finish()
  end,
  failure = function()
    narrate "你醒来时，已躺在一间禅房里。一位白眉老僧正在为你推宫过血。"
    say "阿弥陀佛。[var=zhujuexing]掌门不必自责，那国师的功夫，老衲也只能勉强接住。"
    say "且安心养伤。中原武林，不止你一人在撑。"
    affair.bear "多谢大师"
  end,
})
