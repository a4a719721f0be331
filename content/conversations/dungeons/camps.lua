-- The camps that a sect leader may clear, and the choice in the depot leader's court.
local stepped = use "lib/stepped"

-- Each camp is told in words of its own: a bandits' stronghold, or a depot that the eastern guard has walled in.
local function camp(name_var, build, enter, looks, known)
  return function()
    local name = var[name_var]
    narrate("[em6]" .. name .. "[/em6]" .. looks)
    if var.iscurrentfuben then
      ask(known, {
        { "闯入" .. name, function() AM(enter) end },
        { "改日再来" },
      })
    elseif var.hasfuben then
      narrate("眼下你还有" .. "[em6]" .. var.currentfuben .. "[/em6]的事未了，分身乏术。")
    else
      ask("身为一派掌门，岂能坐视" .. name .. "为祸一方？", {
        { "率众踏平" .. name .. "<size=60>  （进入副本）</size>", function() AM(build) end },
        { "暂且按兵不动" },
      })
    end
  end
end

local steps_of = stepped.number

stepped.declare("A_ShanZhai", steps_of("A_ShanZhai", {
  opening = camp("shanzhai", "山寨创建副本", "山寨进入副本", "的营寨扎在山坳里，寨墙上旌旗招展，巡哨的喽啰来来去去。",
    "你已摸清了寨中的虚实，随时可以再闯进去。"),
}), "step")

stepped.declare("A_DongChang", steps_of("A_DongChang", {
  opening = camp("dongchang", "东厂创建副本", "东厂进入副本",
    "的人马在此扎营，围起木栅，挂上写着“厂”字的灯笼，番子提着腰刀来回盘查。",
    "你已摸清了营中的岗哨，随时可以再闯进去。"),
  conscience = function()
    call("ShowScenery", "fuben/03")
    say "咳……咳……本督主横行半生，想不到栽在你手里。"
    say "库里的金银，都是这些年从百姓身上刮来的。你若放我一条生路，尽可拿去。"
    ask("库门就在他身后。", {
      { "散与百姓，为民除害", function()
        AM "东厂为民除害"
        me "这些钱财取之于民，自当还之于民。"
        AM "东厂继续副本"
      end },
      { "尽数收入囊中", function()
        AM "东厂抢夺宝物"
        me "多谢督主慷慨。"
        AM "东厂继续副本"
      end },
    })
  end,
}), "step")
