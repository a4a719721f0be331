-- A thief who waits outside a sect's gate for the night when its manual can be taken.

local affair = use "lib/affair"

local theft = {}

function theft.stolen()
  call("ShowScenery", "ground/tower")
  narrate "三更天，你们翻过藏经阁的后墙。一盏茶的工夫，[em6][var=miji][/em6]已揣在你怀里，守夜的弟子还在打盹。"
  say "干净利落！说好的，这本归你。往后江湖上再见，就当不认得。"
  affair.finish()
end

function theft.caught()
  narrate "刚摸到窗下，一条黑狗狂吠起来。火把四起，你们翻墙而逃，背后箭如飞蝗。"
  say "呸，功亏一篑！[var=menpai]这回必定加了戒备，这买卖是做不成了。"
  affair.finish()
end

function theft.waiting()
  narrate "你们在墙外蹲了半夜。巡夜的弟子一拨接着一拨，始终寻不到空子。"
  say "今夜不成。再等等，总有他们松懈的时候。"
  affair.finish()
end

function theft.opening()
  narrate "[var=didian]的山门外，一个货郎打扮的人在茶摊上坐了整整三天，眼睛却从没离开过山上的藏经阁。"
  say "朋友，我看你也不是寻常人。实话说吧，我要的是[var=menpai]的[em6][var=miji][/em6]。"
  say "守阁的那个，功夫硬得很。夜里摸进去，有三成把握；要硬闯，就得你我联手把他放倒。"
  ask("事成之后，秘笈归你，我只要里头夹着的一样东西。干不干？", {
    { "夜里摸进去<size=60>  [em7]行动力-1[/em7]</size>", function()
      if (var.xingdongli or 0) < 1 then
        me "今年已经没有余力了。"
        return affair.finish()
      end
      AM "偷秘笈赞成"
      return affair.proceed "A_TouMiJi"
    end },
    affair.dare("一起把守阁的放倒", "偷秘笈制服"),
    affair.leave("偷鸡摸狗的事，我不干"),
  })
end

function theft.seized()
  call("ShowScenery", "ground/tower")
  TX "v:npcname"
  say "你们……好大的胆子……"
  narrate "守阁人倒在地上。你们从阁中取出[em6][var=miji][/em6]，趁夜色下了山。"
  affair.finish()
end

function theft.escaped()
  narrate "守阁人虽然败了，却撞响了警钟。满山的火把涌来，你们只得空手而逃。"
  say "可惜，可惜！[var=menpai]的人都是属狗的，鼻子灵得很。"
  affair.finish()
end

function theft.failure()
  TX "v:npcname"
  say "区区毛贼，也敢打[var=menpai]的主意？滚！"
  narrate "你们被打得落荒而逃，那货郎跑得比你还快。"
  affair.bear "偷鸡不成，认了"
end

affair.conversation("A_TouMiJi", theft)
