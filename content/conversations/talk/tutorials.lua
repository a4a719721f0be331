-- The talks that lead a young disciple from one tutorial to the next.

conversation("XingNangTutorFinish", function()
  say "兵刃上了身，才像个练武的人。往后得了秘笈，也是这般在[em6]行囊[/em6]里研读。"
  say "学会只是入门，还须花[em6]武学经验[/em6]去修炼，一重一重往上走。去吧。"
end)

conversation("DuiYouJieShao", function()
  say "你也到了下山的年纪。江湖险恶，一个人走，我不放心。"
  say "[em6][var=teammate][/em6]与你年岁相仿，也正要出去历练。你们结个伴吧。"
  call "DuiYouTutorTalkStart"
end)

local FIRST_WORDS = {
  ["清业"] = "阿弥陀佛，总算能下山了！我力气大，行李都归我挑。",
  ["谷虚"] = "我昨夜卜了一卦，宜远行，宜结伴。其实不宜，我也是要去的。",
  ["苏粲"] = "嘿，哪座城的哪家馆子倒剩菜最大方，我门儿清。带上我，饿不着！",
  ["薛杜若"] = "山上的雪我看腻了。听说山下的人很有趣，你带我去瞧瞧。",
  ["陆从霜"] = "伤药、干粮、换洗衣裳，我都备了双份。你只管带上你自己。",
  ["王丞"] = "教里让我跟着你。你若死了，我好回来报信。……说笑的。",
  ["唐绮玉"] = "我带了十七个罐子，你走路轻些，别把它们吵醒了。",
}

conversation("DuiYouTutorTalk", function()
  call "DescribePartner"
  if not var.f_isteammate then
    ask(FIRST_WORDS[var.partner_key] .. "\n<size=68><color=#5d686b>[var=StartWord]</color></size>", {
      { "邀请入队", function() call "ConfirmYaoQing" end },
    })
  end
  call "ShowZhangMen"
  say "出了这道门，你们便是彼此的靠山。两个人去，两个人回来。"
  call("ShowTouXiangByVariable", "partner_key")
  say "往后遇见投缘的侠客，也可以[em6]邀请入队[/em6]，至多六人。只是人家未必有我这么好说话。"
  call "StartDuiYouTutor"
end)

conversation("ZhuanQianTutor", function()
  say "还有一桩俗事。出门在外，吃住、兵刃、求师，样样要钱，单靠俸禄是不够的。"
  say "[em6]采集[/em6]些材料，或是[em6]生产[/em6]成器物再卖，都是正经营生。我指给你看。"
  call "StarZhuanQianTutor"
end)
