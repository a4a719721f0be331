-- Fifty-five. 金轮明王 comes for the passes with an army armed by 霍青木's iron, and the hero is sent to meet him.
local lines = use "story/older/lines"
local menu = use "lib/menu"

local huo = lines.role "霍青木2"
local steps = {}

function steps.the_muster()
  say "[var=zhujuename]，北边告急。金轮明王的大军到了关外，领路的是个叫霍青木的汉人。"
  say "各派推举一人守关。你是我派的[var=diwei]，这一趟，非你不可。"
  choose {
    { "即刻赴关", function() QM "主线4出发" end },
    lines.not_yet("容我再准备一年", function() say "关外的风雪能挡他一冬。只此一冬。" end),
  }
end

function steps.the_pass()
  call("ShowScenery", "ground/snow")
  narrate "关前的雪地上，金轮明王独自策马而来，身后十万铁骑一动不动。"
  say "中原人，我不想让两边的儿郎都死在这里。你我一战：你胜，我退兵；我胜，你开关。"
  me "一言为定。"
  choose {
    lines.fight(4, 1, "迎上去", true),
  }
end

function steps.the_broken_truce()
  call("ShowScenery", "ground/snow")
  say "……好功夫。草原的王说话算话。传令，退兵！"
  narrate "号角还没吹响，一排刀光从明王身后的阵中冲了出来。"
  huo "明王退得，我霍青木退不得！这一仗我押上了全部身家。给我杀！"
  choose {
    lines.fight(4, 2, "带同伴挡住刀阵", true),
  }
end

function steps.the_last_of_the_house()
  call("ShowScenery", "ground/snow")
  say "十五年前你掀了我的算盘。今天，这笔账我连本带利收回来。"
  narrate "他身边只剩两个最好的刀客。"
  choose {
    lines.fight(4, 3, "算清这笔账", true),
  }
end

function steps.the_end_of_it()
  call("ShowScenery", "ground/snow")
  say "我这辈子……只买别人肯卖的东西。铺子、铁、人命……"
  say "你是头一个，我买不起的。"
  narrate "关外的号角终于吹响了。十万铁骑掉转马头，雪地上只留下一片蹄印。"
  narrate "回到中原，阿大阿二的锤子声远远传来，和三十五年前一样。"
  QM "主线4结束"
  lines.resume_year()
end

menu.conversation("ZhuXian4", steps)
