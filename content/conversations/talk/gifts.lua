-- Giving a present, and what is said afterwards.
local partner = use "talk/partner"

local function thanks()
  if var.islike then return partner.voice().glad end
  return pick {
    "这[var=liwuname]我虽不大懂，心意领了。",
    "让你破费了。只是这类东西，给我有些可惜。",
    "多谢。礼不在轻重，难为你想着我。",
  }
end

local function hold_out()
  var.gift_was_given, var.beginqingyuan = false, false
  ask("咦，你手里拿的，莫不是[em6][var=liwuname][/em6]？", {
    { "双手奉上", function()
      call "SongLiConfirm"
      var.gift_was_given = true
    end },
    { "另挑一件", function() call "SongLi" end },
    { "收回行囊" },
  })
end

conversation("SongLi", function()
  call "DescribePartner"
  if var.gift_is_held_out then hold_out() end
  if not var.beginqingyuan then return play("TalkMenu", var.gift_was_given and thanks() or nil) end
  if var.gift_was_given then say(thanks()) end
  say "你待我如此，有件心事，我也不瞒你了。"
  if var.quest_entrance ~= "" then play(var.quest_entrance) end
  play "TalkMenu"
end)

-- If the bag holds something to the character's taste, the hero reaches for that first.
return function()
  if var.hasqingyuan then return "我心里那件事还没着落，实在无心收礼。" end
  call "HoldOutLikedGift"
  call "SongLi"
end
