-- The cliff beneath which a master is said to have lived.

local affair = use "lib/affair"
local effort = use "lib/effort"

affair.conversation("A_TiaoYa", {
  opening = function()
    call "DescribePartner"
    call("ShowScenery", "game/lg3_back1")
    narrate "崖边的老松斜斜探出去，松下云雾翻涌，望不见底。"
    narrate "山下樵夫说，几十年前常见一个白发人从这里跃下，第二天又好端端地出现在镇上沽酒。"
    ask("风从谷底卷上来，吹得衣袂猎猎作响。", {
      { effort.label "纵身跃下", function()
        if not effort.can() then return end
        AM "跳崖跳下山崖"
        narrate "你深吸一口气，纵身一跃。耳边风声呼啸，崖壁上的藤蔓一根根掠过。"
        return affair.proceed "A_TiaoYa"
      end },
      { "还是算了", function() me "……这么高，还是别拿性命去赌传闻了。" end },
    })
  end,
  taught = function()
    narrate "半山腰竟有一方石台。石壁上刻满了图谱，字迹被苔藓掩了大半。"
    narrate "你对着石壁参悟了整整三天，出来时，只觉眼前豁然开朗。"
    affair.finish()
  end,
  found = function()
    narrate "你抓住一根老藤，荡进一处岩洞。洞里只有一具枯骨，怀中抱着一只铁匣。"
    narrate "匣中是一卷[em6][var=miji][/em6]。"
    me "前辈，晚辈得罪了。"
    affair.finish()
  end,
  hurt = function()
    narrate "藤蔓一根接一根地断了。你重重摔在一块突石上，眼前一黑。"
    affair.bear "忍痛爬上崖去"
  end,
})
