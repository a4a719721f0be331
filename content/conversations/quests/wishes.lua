-- What a close friend asks of the hero, and what passes between them once it is done. Each wish is first spoken of
-- inside the gift or spar conversation (its "voiced" step), then met again at its own steps.
local effort = use "lib/effort"
local menu = use "lib/menu"
local partner = use "talk/partner"

-- Each friend begins in the voice of the friend's own people.
local function confide()
  say(partner.voice().confide)
end

-- How a friend who has just asked something lets the hero off the hook, or not.
local function shy_close()
  return pick {
    "……你不必立刻答应。只是这话憋在心里久了，说出来，总算轻快些。",
    "我从没求过谁。你是头一个。",
    "你若觉得为难，就当我没说过。——可你不会的，对不对？",
  }
end

-- 求物: a fine piece of what the friend loves.
local seeking = {}

function seeking.voiced()
  confide()
  say "你可知道，我这人平日里不讲究吃穿，偏偏在[em6][var=missionitemtype][/em6]上，是个痴人。"
  say "听说世上有一件[em6][var=missiontarget][/em6]。我托人找了好几年，连个影子都没见着。"
  me "我替你找。"
  say(shy_close())
end

function seeking.bring()
  narrate "你从行囊里取出[em6][var=missiontarget][/em6]，递了过去。"
  say "这……这是……你当真找到了？"
  ask("指尖碰到它时，对方的手轻轻一抖。", {
    { "送给你", function()
      QM "情缘寻物奖励"
      say "我不知该说什么才好。这件[em6][var=rewarditem][/em6]跟了我许多年，你收下。别推辞，推辞我就恼了。"
      narrate "对方低头摩挲着那件东西，半晌没有抬眼，耳根却红了。"
    end },
    { "过些时候再给" },
  })
end

menu.conversation("QingYuan_QiuWu", seeking)

-- 教训: someone who once did the friend wrong, beaten with the friend at the hero's side.
local lesson = {}

function lesson.voiced()
  confide()
  say "有个人，我记了很多年——[em6][var=missiontarget][/em6]，如今常在[em6][var=quyu][/em6]一带。"
  say "那年我孤身一人，被那人当众羞辱，连还手的本事都没有。如今本事有了，胆子却没了。"
  say "你……肯陪我走一趟么？有你在身边，我便什么都不怕。"
  me "走。这口气，我陪你出。"
end

function lesson.lesson()
  say "哟，[var=lover]？当年哭着跑开的小可怜，如今找了个帮手回来？"
  ask("对方抱着胳膊，上下打量着你们两个。", {
    { effort.label "替[var=lover]讨个公道", function()
      if effort.can() then call("QuestMessage2", "情缘教训战斗开始") end
    end },
    { "改日再来" },
  })
end

function lesson.beaten()
  say "是我不好，拖累了你。你的伤……疼不疼？"
  ask("对方替你拂去衣上的尘土，眼圈有些红。", {
    { "下回一定赢", function()
      QM "情缘教训接受"
      say "嗯。下回，我站得离你再近些。"
    end },
    { "先养好伤再说", function()
      call("QuestMessage2", "情缘教训失败")
      say "好。[var=missiontarget]跑不了，你也别逞强。"
    end },
  })
end

function lesson.won()
  say "方才那人低头认错的样子，我会记一辈子。"
  say "不，我记一辈子的，是你挡在我身前的样子。"
  call("QuestMessage2", "情缘教训奖励")
  say "这[em6][var=rewarditem][/em6]你收着。往后你有什么事，我也这样站在你身边。"
end

menu.conversation("QingYuan_JiaoXun", lesson)

-- 传家宝: an heirloom taken by force, won back from its holder and the holder's friends.
local heirloom = {}

function heirloom.voiced()
  confide()
  say "我家祖上传下一件东西，不值什么钱，却是娘临终塞到我手心里的。"
  say "后来被人强夺了去，藏在[em6][var=missiontarget][/em6]的[em6][var=missionspot][/em6]一带。那人身边总有几个朋友，我一个人……"
  me "那便两个人去。"
  say "你总是这样。叫人想不依赖你都难。"
end

function heirloom.heirloom()
  say "[var=lover]的东西？如今它姓[em6][var=missionmenpai][/em6]了。"
  ask("对方身后的几人也站了起来，手都按在兵刃上。", {
    effort.fight("那就凭本事拿回来", "情缘传家宝战斗开始"),
    { "暂且退下" },
  })
end

function heirloom.beaten()
  say "[var=missionmenpai]的人下手这么狠……是我害了你。"
  ask("对方攥着你的袖子，半天没有松开。", {
    { "东西还在那里，我再去", function()
      QM "情缘传家宝接受"
      say "那我跟着你。这一回，我不会再往后退半步。"
    end },
    { "先缓一缓", function()
      QM "情缘传家宝失败"
      say "好。东西丢了这么多年，不差这一时。人丢了，可就找不回来了。"
    end },
  })
end

function heirloom.won()
  narrate "你把夺回的传家宝放进对方手里。那双手凉得很，握住它时却渐渐暖了。"
  say "娘说，这东西只能交给将来最要紧的人看。"
  say "……我给你看过了。"
  QM "情缘传家宝奖励"
  say "这[em6][var=rewarditem][/em6]，算是谢礼。可这份情，我用一辈子来还。"
end

menu.conversation("QingYuan_ChuanJiaBao", heirloom)

-- 挑战书: a letter of challenge carried to a rival, and word brought back.
local letter = {}

function letter.voiced()
  confide()
  say "[em6][var=didian][/em6][em6][var=quyu][/em6]的[em6][var=target][/em6]，与我有一段旧账，迟早要清。"
  say "这封战书，我写了又撕，撕了又写。旁人送去，我不放心；你去，我才放心。"
  me "交给我。"
  say "路上当心些。[var=ta]若为难你，你只管回来，战书烧了便是，你不许有事。"
end

function letter.deliver()
  ask("[var=tzsfaqiren]的战书？拿来我看看。", {
    { "递上战书", function()
      QM "收下战书"
      say "字写得倒是硬气。回去告诉[var=tzsfaqiren]，这战书我收下了，届时必到。"
      say "还有——替人跑这种腿的，多半不只是朋友吧？哈哈。"
    end },
    { "改日再来" },
  })
end

function letter.report()
  say "[var=tzstarget]……收下了？"
  me "收下了，说届时必到。"
  QM "情缘战书奖励"
  say "你一路上可曾吃苦？算了，你不会说的。这[em6][var=rewarditem][/em6]你拿着，别跟我客气。"
end

menu.conversation("QingYuan_TiaoZhanShu", letter)

-- 决战: the duel itself, which the player fights as the friend.
local duel = {}

function duel.voiced()
  confide()
  say "我与[em6][var=target][/em6]之间，早晚要有一场决战。这是我自己的事，你不能替我打。"
  say "可那一日，我要你在场。你看着，我就不会输。"
  me "我一定在。"
end

function duel.duel()
  say "我想好了，就是现在。[var=jztarget]已经在等我。"
  ask("对方把兵刃握紧，又回头看了你一眼。", {
    effort.fight("我陪你去", "情缘决战战斗开始"),
    { "再准备些时日" },
  })
end

function duel.lost()
  say "[var=jzfaqiren]，你还差一口气。回去再练几年，我随时奉陪。"
  narrate "对手转身离去。你扶起[var=jzfaqiren]，对方咬着嘴唇，一声不吭，只把你的手握得很紧。"
end

function duel.won()
  say "赢了……我真的赢了。"
  say "刚才最后那一招出手之前，我往你那边看了一眼。你在，我就知道我不会输。"
  ask("对方从怀中取出一件[em6][var=rewarditem][/em6]，不由分说塞进你手里。", {
    { "收下", function()
      QM "情缘决战奖励"
      say "从今往后，我的事就是你的事。你的事……也让我替你分一半，好不好？"
    end },
    { "先收着，往后再说" },
  })
end

menu.conversation("QingYuan_JueZhan", duel)
