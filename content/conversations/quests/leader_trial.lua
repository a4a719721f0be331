-- The three tasks by which a 护法 becomes the leader of the sect.

local effort = use "lib/effort"
local menu = use "lib/menu"

local function succession()
  narrate "钟鸣九响，满门弟子齐集阶下。那方传了十几代的印信，比你想的要轻，也比你想的要凉。"
  say "今日起，你便是[em6][var=menpai][/em6]的[em6]掌门[/em6]。这副担子，我总算可以放下了。"
  say "日常事务，有[em6][var=erbashou][/em6]替你打理。每年开春定下[em6]方针[/em6]，门派是兴是衰，便全看你了。"
  say "……参见掌门。"
end

local trial = {}

function trial.offer()
  say "[var=zhangmenchenghu]年事已高，这掌门的位子，该有人接了。论功劳，没有人排在你前头。"
  say "只是祖上有规矩，须过三道[em6]试炼[/em6]：服同门，慑外敌，扬威名。"
  say "门中最不服你的是[em6][var=targetname][/em6]。去，叫[var=ta]亲口说一个服字。此事不限年月，有把握了再去。"
  call("NextYearDialogue", 2)
end

function trial.duel()
  ask("我入门时，你还不会扎马步。要我低头叫一声掌门，拿真本事来。", {
    effort.fight("请赐教", "掌门试炼1"),
    { "改日再来" },
  })
end

function trial.after_duel()
  if not var.iswin then return say "就凭这几手，护不住满门老小。练好了再来，我等着。" end
  say "最后那一招，你收了三分力，是给我留脸面。"
  say "赢得了人，又容得下人。我[var=targetname]服了。回去复命吧。"
end

function trial.report_duel()
  say "能叫那个倔脾气点头，不容易。第二道，是对外。"
  QM "开始试炼2"
  say "[em6][var=targetmenpai][/em6]有个长老，在[em6][var=didian][var=area][/em6]打伤了本门弟子，还把腰牌挂在门口示众。"
  say "他们有三个人。你[em6]一个人[/em6]去，把腰牌拿回来。"
end

function trial.raid()
  ask("来讨腰牌的？就你一个？贵派是没人了么。", {
    effort.fight("对付你们，一个够了", "掌门试炼2"),
    { "暂且退下" },
  })
end

function trial.after_raid()
  if not var.iswin then return say "[var=menpai]不过如此。门口的钉子还空着一颗，正好留给你。" end
  say "住手，住手！腰牌奉还。往后见了[var=menpai]的人，我们绕着走便是。"
end

function trial.report_raid()
  say "腰牌已还给那孩子了。他捧着哭了半日，说往后也要做你这样的人。"
  QM "开始试炼3"
  say "最后一道。要与各派掌门平起平坐，先得胜过其中一位。[em6]任意一派的掌门[/em6]，你自己挑。"
end

function trial.challenge()
  ask("原来是要拿我做接位的台阶。当年我也是这么过来的。这级台阶，可不矮。", {
    effort.fight("得罪了", "掌门试炼3"),
    { "今日只是拜会" },
  })
end

function trial.after_challenge()
  if not var.iswin then return say "还差一口气。做掌门的身后没有旁人了，这口气，你得自己提起来。" end
  say "后生可畏。下回见面，便该以平辈相称了。贺帖我会差人送去。"
end

function trial.report_challenge()
  say "[var=targetmenpai]的[var=targetname]已送来贺帖。三道试炼，你都过了。"
  QM "报告试炼3"
  if var.enoughgongxian then return succession() end
  say "只是这些日子，你误了门中不少事。把[em6]门派贡献[/em6]补足了再来，免得旁人说闲话。"
end

function trial.awaiting_contribution()
  ask("功劳已足，再没有人能说什么了。准备好了么？", {
    { "接任掌门", function()
      QM "接任掌门"
      succession()
    end },
    { "容我再想想" },
  })
end

menu.conversation("ZhangMenRenWu", trial)
