-- The cult's own duties: an enemy made to swallow the pill that binds him, or put to death.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("KongZhiDiRen", {
  handed_out = function()
    say "什么人？鬼鬼祟祟跟了一路。"
    me "神教有一颗丹药，特地送来给阁下。服下它，往后替神教办事，保你平安。"
    say "鬼王幻神丹？哼，要我做你们魔教的走狗，先问问我手里的兵刃答不答应！"
    ask("来吧！", {
      effort.fight("逼他服药", "控制敌人战斗开始"),
      { "暂且退去", function() say "滚！再让我见到，休怪我不客气。" end },
    })
  end,
  defeated = function()
    narrate "你被打翻在地，怀里的丹药也滚落在尘土里。"
    narrate "[em6][var=targetname][/em6]冷笑一声，扬长而去。从此天涯茫茫，再也寻不着这个人了。"
  end,
  report_due = function()
    if var.iskill then
      narrate "[em6][var=targetname][/em6]被你制住，却咬紧牙关，死也不肯张口。"
      say "要杀便杀……我宁死，也不做魔教的狗！"
      narrate "你依着教中的规矩，成全了[em6][var=targetname][/em6]。"
    else
      narrate "[em6][var=targetname][/em6]被你制住，挣扎良久，终于将那颗丹药咽了下去。"
      say "……从今往后，在下听凭神教差遣。只求每年赐下解药。"
    end
    narrate "事情已了，该回去向教中复命了。"
  end,
})
