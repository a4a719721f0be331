-- Taking a companion along, raising its aptitude, and parting.

local companions = {}

local ONE_SEED, ENOUGH_SEEDS = 1, 2

local function join()
  call "ConfirmYaoQing"
  if not var.canyaoqing then return "你身边已有六位同伴，再添我一个，客栈都住不下了。" end
  return pick { "好！从今往后，你去哪里，我便去哪里。", "等的就是这句话。走！", "那便说定了。路上的酒钱，可得算你的。" }
end

function companions.invite()
  call "YaoQing"
  local terms = var.yaoqingyaoqiu:find "\n" and var.yaoqingyaoqiu or "结伴同行？我正闲得发慌。"
  return ask(terms, {
    var.canyaoqing and { "一言为定", join },
    { var.canyaoqing and "容我再想想" or "眼下还差些，改日再来" },
  })
end

function companions.dismiss()
  call "canGaoBie"
  if not var.cangaobie then return var.gaobieword end
  ask("要在这里分手了么？", {
    { "后会有期", function()
      call "GaoBie"
      say(pick { "青山不改，绿水长流。用得着我时，老地方找我。", "也好，我正想回去看看。你自己多保重。" })
      stop()
    end },
    { "只是说笑" },
  })
end

local function feed(amount)
  return function()
    call("usePuTiZi", amount)
    if not var.putizienough then return "[var=putizi]不够。听说闯过普陀山的[em6]木人巷[/em6]，便能得着一些。" end
    return pick { "一股凉意直透骨髓……来年再看我的本事。", "好苦！不过浑身的筋骨，都像松开了一扣。" }
  end
end

function companions.wash_marrow()
  return ask("再服[em6][var=putiziqty][/em6]颗[em6][var=putizi][/em6]，我便能有[em6][var=nextzizhi][/em6]。"
    .. "\n<size=68>行囊里现有[var=currentputiziqty]颗。</size>", {
    { "服一颗", feed(ONE_SEED) },
    var.putiziqty > 1 and { "服[var=putiziqty]颗", feed(ENOUGH_SEEDS) },
    { "先留着" },
  })
end

return companions
