-- Thirty. The hero asks 上官鹤 for the 郭 family's forge, and the two smiths he kept there ask what the hero is worth.
local lines = use "story/older/lines"
local menu = use "lib/menu"

local guo = lines.role "郭教头"
local ada = lines.role "阿大"
local steps = {}

local BLADES = {
  { "拳套", "主线2拳套" }, { "剑", "主线2剑" }, { "刀", "主线2刀" },
  { "枪", "主线2枪" }, { "棍", "主线2棍" }, { "暗器", "主线2暗器" },
}

-- The brothers forge one piece, as good as the bouts have earned; then the forge is 郭家's again.
local function forge()
  ada "说吧，要什么家伙？"
  local choices = {}
  for _, blade in ipairs(BLADES) do
    choices[#choices + 1] = { blade[1], function() QM(blade[2]) end }
  end
  choose(choices)
  narrate "炉火烧了三天三夜。出炉那一刻，兄弟俩一起把锤子放下了。"
  ada "往后这铺子还姓郭。谁再来收，先问过我兄弟俩的锤子。"
  guo "[var=zhujuename]，我这口气，憋了二十年。……今晚喝酒。"
  call("CreateZhuXianQuest", 3)
  lines.resume_year()
end

function steps.the_grievance()
  say "[var=zhujuename]，十年了。你还记得我说过的话么？"
  me "郭家的铁匠铺。"
  say "上官鹤这些年收的不止铺子。大会的魁首，哪一届不是给他钱的人家？如今他老了，手下的保镖可没老。"
  choose {
    { "去上官府", function() QM "主线2出发" end },
    lines.not_yet("再练一年", function() say "好。稳些好。" end),
  }
end

function steps.the_manor()
  call("ShowScenery", "place/京师")
  narrate "上官府的大门开着，像是早知道你会来。上官鹤坐在正厅，身后站着两个保镖。"
  TX "上官鹤"
  say "郭瘸子的徒弟，魁首也做过了，还不知足？"
  me "我来取郭家的铺子，和你欠他的一条腿。"
  say "铺子有地契，腿可没有。——给我拿下！"
  choose {
    lines.fight(2, 1, "带同伴闯进正厅", true),
  }
end

function steps.the_smiths()
  call("ShowScenery", "forge")
  say "地契在这儿了，他连夜出了城。……你去后院看看。"
  narrate "后院的铁匠铺里炉火正旺。两个赤膊的汉子看着你，谁也没放下锤子。"
  TX "阿二"
  say "上官鹤养了我们十年，可我们打的铁从没给他人用过。你要我们的手艺，先赢了我手里的刀。"
  choose {
    lines.fight(2, 2, "赐教"),
    { "我只要一件趁手的", forge },
  }
end

function steps.the_younger_beaten()
  call("ShowScenery", "forge")
  say "老二输了。他的刀，比他的锤子差些。"
  say "我们兄弟俩打的铁，有三等。你赢了他，能拿第二等。想要头一等，得过我这一关。"
  choose {
    lines.fight(2, 3, "再来"),
    { "第二等已经够好", forge },
  }
end

function steps.a_plain_blade()
  call("ShowScenery", "forge")
  say "你的功夫还差些火候。可你替我们从上官鹤手里要回了铺子。"
  say "一件实在家伙，不嫌弃就收下。"
  forge()
end

function steps.the_elder_beaten()
  call("ShowScenery", "forge")
  say "好！十年了，头一回有人在我锤子底下站住。"
  say "头一等的铁，只给配得上的人。"
  forge()
end

menu.conversation("ZhuXian2", steps)
