-- Strangers who need a hand with a life skill in which the hero is still a novice.

local affair = use "lib/affair"
local effort = use "lib/effort"

local function help(title, message, request, thanks)
  conversation(title, function()
    affair.open()
    say(request)
    ask("能搭把手么？", {
      { effort.label "帮这个忙", function()
        if not effort.can() then return end
        AM(message)
        say(thanks)
        affair.bear "举手之劳"
      end },
      { "另有要事", function() say "……那我再等等别人吧。" end },
    })
  end)
end

help("A_BangMangCaiJi", "帮忙采集结果",
  "这位[var=chenghu]，我要凑一批[em6][var=itemname][/em6]，可一个人[var=skill]实在忙不过来。帮我一天，收成分你一份。",
  "辛苦了！这些你拿着。跟着干了一天，[var=skill]的门道你也摸着些了吧？")

help("A_BangMangShengChan", "帮忙生产结果",
  "有人订了一件[em6][var=itemname][/em6]，我手上缺个帮手。你替我打打下手，一起[var=dongci]，做成了算你的。",
  "成了！手艺不错嘛。这件归你，往后自己[var=dongci]，也有个样子可照。")
