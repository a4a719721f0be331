-- The random events among the hero's companions.

local event = use "lib/event"

event.conversation("Event_QingQiuWuPin", {
  scenery = "place/扬州",
  opening = function()
    narrate "歇脚的茶肆里，同伴拨弄着茶盏，几次欲言又止。"
    say "有件事……我想了好几天，还是开口吧。"
    local function ask_for()
      ask("你行囊里那件[var=wupiname]，能不能送给我？", {
        { "拿去吧", function()
          event.send "请求物品同意"
          say "真的？我一定好好收着，不辜负你。"
          event.finish()
        end },
        { "先让我看看", function()
          call("ShowItemDetail", var.wupinkey)
          ask_for()
        end },
        { "这个不行", function()
          event.send "请求物品拒绝"
          say "……也是，是我唐突了。"
          narrate "此后一路，同伴都没再多说一句话。"
          event.bear "由他去吧"
        end },
      })
    end
    ask_for()
  end,
})

event.conversation("Event_LiWu", {
  scenery = "place/百花谷",
  opening = function()
    narrate "清早推开门，同伴已在院中等着，手里捧着一个布包。"
    say "上回路过集市，一眼就瞧见它，想着你定会喜欢。"
    say "是[em6][var=daoju][/em6]。别推辞，收下就是。"
    choose { { "多谢，我收下了", function() event.send "收下礼物" end } }
  end,
})

event.conversation("Event_MaoDun", {
  scenery = "ground/campfire",
  opening = function()
    narrate "营火边吵了起来。[var=npc1]和[var=npc2]各不相让，声音越来越高。"
    say "[var=zhujue]，你来评评理！那人分明是恶贼，[var=npc2]却偏要放他走。"
    TX(var.npcname2)
    say "人家已经跪地求饶了，难道非要赶尽杀绝？"
    TX(var.npcname1)
    ask("你说，谁有道理？", {
      { "[var=npc1]说得对", function()
        event.send "帮助A"
        say "听见没有？这才是正理。"
        TX(var.npcname2)
        say "哼，你们说了算。"
        event.bear "随他去"
      end },
      { "[var=npc2]说得对", function()
        event.send "帮助B"
        TX(var.npcname2)
        say "多谢。得饶人处且饶人。"
        TX(var.npcname1)
        say "好，好，是我多管闲事。"
        event.bear "随他去"
      end },
    })
  end,
})

event.conversation("Event_DuiYouShengJi", {
  scenery = "arena",
  opening = function()
    narrate "天刚亮，同伴就提着兵器来敲你的门。"
    say "我这几路招式练来练去，总觉得差了口气。你陪我过几招，指点指点？"
    ask("就当是我求你了。", {
      event.choice("好，放马过来", "请教"),
      { "今日不便", function()
        event.send "不便透露"
        say "……那算了，我自己琢磨吧。"
        event.bear "改日再说"
      end },
    })
  end,
  success = function()
    say "原来这一招该这么使！我怎么就没想到。"
    narrate "同伴照着你的路子又练了几遍，一招一式，已大不相同。"
    event.finish()
  end,
  failure = function()
    say "咦，我竟赢了？看来是你让着我。"
    me "是你真有长进。"
    event.finish()
  end,
})

event.conversation("Event_DuiYouZhuangBei", {
  scenery = "forge",
  opening = function()
    narrate "同伴盯着你包袱里的[em6][var=itemname][/em6]，看了好一会儿。"
    say "这件你一直搁着不用吧？我拿这把[em6][var=jiaohuanitem][/em6]跟你换，如何？"
    ask("我那把也不差，只是不大趁手。", {
      { "换吧", function()
        event.send "交换"
        say "好！这下趁手多了。"
        event.finish()
      end },
      { "不换", function()
        event.send "不换"
        say "唉，当我没说。"
        event.bear "过几天就好了"
      end },
    })
  end,
})

event.conversation("Event_DuiYouWenDa", {
  scenery = "dusk",
  opening = function()
    narrate "夜宿荒村，同伴拨着火，忽然问你。"
    say "昨日那个偷粮的孩子，被人吊在树上打。若是你，管还是不管？"
    ask("他偷是偷了，可也是饿的。", {
      { "自然要管", function()
        event.send "善"
        say "我也是这么想。明日咱们绕回去看看。"
        event.finish()
      end },
      { "偷了就该打", function()
        event.send "恶"
        say "……你说得也是。江湖险恶，心软不得。"
        event.finish()
      end },
    })
  end,
})

event.conversation("Event_YiXingDuiYou", {
  scenery = "place/扬州",
  opening = function()
    narrate "柳堤上，有人快步追上来，拱手拦住了你。"
    say "这位[var=chenghu]请留步。在下[em6][var=xingming][/em6]，久仰大名。"
    ask("一个人闯荡实在冷清，不知能否与你结伴同行？", {
      { "一起走吧", function()
        event.send "同意入队"
        say "太好了！往后还请多多照应。"
        event.finish()
      end },
      { "我惯于独来独往", function()
        say "……打扰了，后会有期。"
        event.finish()
      end },
    })
  end,
})
