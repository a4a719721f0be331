-- A treasure rumour in the wilds, and a rival who races anyone on light feet.
local stepped = use "lib/stepped"

local function bear_or_leave(words)
  choose {
    { words, function() AM "结束" end },
    var.showads and { "设法挽回<size=60>  [em7]观看广告[/em7]</size>", function() AD() end },
  }
end

-- What the rumour stands on, by the ground of the district; the plain one is a hillside.
local TREASURE_SIGNS = {
  desert = "泉边的沙地里斜插着半截石碑，碑文早被风沙磨平了。过路的驼客都说，这一带埋着古国的宝藏。",
  forest = "林子深处有一棵老树，树皮上刻着一道早已长歪的记号。打柴的人都说，这一带埋着前朝的宝藏。",
  river = "退水后的滩涂上露出几根朽烂的木桩，像是沉船的龙骨。渔家都说，这一带埋着前朝的宝藏。",
  snow = "积雪下压着一圈石头，排得太齐整，不像天生的。山里的猎户都说，这一带埋着前朝的宝藏。",
  mine = "废弃的矿道岔口，有人用炭条画了个箭头，指向更深处。老矿工都说，这一带埋着前朝的宝藏。",
}

local PLAIN_SIGNS = {
  "荒草间有几块倒伏的界石，石上刻着模糊的记号。村里人都说，这一带埋着前朝的宝藏。",
  "山道拐角的崖壁上凿着一个浅龛，龛里空空，只留下几道新鲜的刮痕。看来打这一带宝藏主意的，不止你一个。",
  "一截断碑半埋在乱石里，碑阴刻着歪歪扭扭的几行字，像是一幅地图。山下的茶客说，前朝有人把宝藏埋在了这附近。",
}

stepped.declare("A_BaoZang", stepped.number("A_BaoZang", {
  opening = function()
    -- A wood of whatever trees is a wood.
    local kind = (var.ground or ""):match("^([%a]+)_") or var.ground
    narrate(TREASURE_SIGNS[kind] or pick(PLAIN_SIGNS))
    ask("要不要花些工夫四下寻一寻？", {
      var.xingdongli > 0 and { "仔细搜寻一番<size=60>  [em7]行动力-1[/em7]</size>", function()
        AM "宝藏传闻寻宝"
      end },
      var.xingdongli <= 0 and { "[em7]（行动力不足）[/em7]", function() end },
      { "不过是乡野传闻" },
    })
  end,
  found = function()
    narrate "你拨开浮土，果然挖出一只锈蚀的铁匣。这趟总算没有白跑。"
    choose { { "收好离去", function() AM "结束" end } }
  end,
  nothing = function()
    narrate "你翻遍了附近的山石草丛，除了几只野兔，什么也没找到。"
    bear_or_leave "白忙一场"
  end,
}), "step")

stepped.declare("A_BiShiQingGong", stepped.number("A_BiShiQingGong", {
  challenge = function()
    say "在下人称「[em6][var=chenghao][/em6]」，脚下功夫还算过得去。阁下可敢与我比一比脚力？"
    ask("[var=ta]已扎好了架势。", {
      var.xingdongli > 0 and { "奉陪到底<size=60>  [em7]行动力-1[/em7]</size>", function()
        AM "比试轻功比"
        say "好！从这里到山顶凉亭。大路好走，小道险峻，你挑一条。"
        ask("走哪一条？", {
          { "走大路，稳扎稳打", function() AM "比试轻功走大路" end },
          var.cannarrow and { "抄小道，险中求胜", function() AM "比试轻功走小道" end },
        })
      end },
      { "改日再说" },
    })
  end,
  titled = function()
    say "好俊的身法！这「[em6][var=chenghao][/em6]」的名号，今日起归你了。"
    choose { { "承让", function() AM "结束" end } }
  end,
  untitled = function()
    say "哈哈，到底还是慢了半步。这名号，我先留着了。"
    choose { { "后会有期", function() AM "结束" end } }
  end,
  hurt = function()
    narrate "跑到半途，一块山石松动，你一脚踏空，滚下了山坡。"
    say "兄台没事吧？这条道本就凶险，是在下的不是。"
    bear_or_leave "裹伤离去"
  end,
}), "step")
