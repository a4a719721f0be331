-- Traders who pass through for a year: a pedlar of gear, and a money-changer of arts goods.

local affair = use "lib/affair"

-- The pedlar names only the kind of his goods, each counted as it is carried.
local MEASURES = { ["刀"] = "把", ["剑"] = "柄", ["枪"] = "杆", ["棍"] = "根", ["拳套"] = "副", ["防具"] = "件", ["暗器"] = "匣" }

conversation("A_XingShangRen", function()
  affair.open()
  local measure = MEASURES[var.daoju] or "件"
  narrate "一辆骡车停在道旁，车上的油布掀开一角，露出刀鞘剑柄，件件裹着麻绳。"
  say("这位[var=chenghu]，小人走南闯北，专贩好兵刃。这一趟只剩一" .. measure
    .. "[em6][var=daoju][/em6]，正配[var=chenghu]的身份。")
  say "价钱公道，[em6][var=jiage][/em6]，一文不讲。货是现打的，成色如何，全凭运气。"
  if not var.enoughmoney then
    me "……我的盘缠怕是不够。"
    return say "不急，小人今年都在这一带。[var=chenghu]凑够了再来。"
  end
  ask("一" .. measure .. "[em6][var=daoju][/em6]，[em6][var=jiage][/em6]。你囊中尚有[var=purse]，要不要？", {
    { "买下这" .. measure .. "[var=daoju]<size=60>  [em7]银两-[var=jiage][/em7]</size>", function()
      AM "行商人买下"
      narrate "他从车底抽出一只长匣，吹去浮灰，双手奉上。"
      say "[var=chenghu]好眼力。拿去试试手，包您满意。"
      affair.finish()
    end },
    { "再看看", function() say "好货不等人，[var=chenghu]早拿主意。" end },
  })
end)

conversation("A_XiaoHuanDa", function()
  affair.open()
  narrate "一张方桌，一杆秤，一个算盘。桌后那人戴着铜框眼镜，正一件件验看旁人送来的字画。"
  say "听说[var=hero_address]手头压着不少零碎玩意儿？小店以小换大，童叟无欺。"
  ask("拿[var=wupin1]来，换[var=wupin2]。如何？", {
    { "成交", function()
      AM "小换大交换"
      if not var.itemenough then
        return say "[var=hero_address]莫开玩笑，东西不够数啊。凑齐了再来。"
      end
      say "一手交货，一手交货。这件[em6][var=itemname][/em6]，请收好。"
      affair.finish()
    end },
    { "舍不得", function() say "也罢，那些东西搁久了可不值钱。" end },
  })
end)
