-- The temple's own duties: coaching the young men of a client, and the stolen sutras.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("ZhiDaoDiZi", {
  handed_out = function()
    say(pick {
      "大师可算来了！我这几个小子，仗着学过两天拳脚，眼睛都长到头顶上去了。",
      "贵寺果然守信。手下这帮年轻人练得浮躁，正缺一位高人敲打敲打。",
    })
    me "不敢当。切磋而已，点到为止。"
    say "不必客气，三个一齐上，也好叫他们知道天外有天。"
    ask("诸位，请吧。", {
      effort.fight("下场指点", "少林指导战斗开始"),
      { "改日再来", function() say "也好，我叫他们先把马步扎稳了。" end },
    })
  end,
  defeated = function()
    narrate "三个年轻人面面相觑，一时不知该扶你，还是该去报喜。"
    narrate "这一趟，指点的人反倒成了挨教训的。回寺里怕是要听几句闲话。"
  end,
  report_due = function()
    narrate "三个年轻人先后趴在地上，爬起来时，眼里的傲气已换成了服气。"
    me "招式不在多，在熟。回去把根基打牢，比什么都强。"
    narrate "差事办妥了，该回寺复命。"
  end,
})
