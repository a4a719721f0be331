-- An alchemist who wants her new pill tried.

local affair = use "lib/affair"

local test = {}

function test.opening()
  narrate "药香里混着一股焦糊味。她面前的小铜炉还烫着，炉边摆着一粒刚出炉的丹丸，颜色说不上好看。"
  say "这位[var=chenghu]，来得正好。这炉丹我改了三回方子，就差一个人替我尝尝。"
  say "多半是补益筋骨的……多半。"
  ask("你敢不敢？", {
    { "服下丹药", function()
      AM "试药服下丹药"
      narrate "丹丸入口即化，一股热流直冲四肢百骸。"
      return affair.proceed "A_ShiYao"
    end },
    { "改日再说", function() say "胆子这么小，可闯不了江湖。" end },
  })
end

function test.gain()
  say "怎么样？是不是觉得浑身舒泰？我就说这方子成了！"
  me "……确实有些长进。"
  affair.finish()
end

function test.loss()
  say "哎呀，脸色怎么白了？快坐下，快坐下！……看来还得再改。"
  affair.bear "自认倒霉"
end

affair.entry("A_ShiYao", test)
