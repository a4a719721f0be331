-- The goals of a life: sixteen chains, of which the page shows the lowest unclaimed rung.
local catalogue = use "items/catalogue"
use "items/art_goods"
use "items/gems"
use "items/gear_masterworks"
use "items/pills"

local titleGrades = { ["初级"] = 0, ["中级"] = 1, ["高级"] = 2 }

local function money(amount) return { "银两", amount } end
local function title(grade) return { "称号", titleGrades[grade] } end
-- Never gear: a goal's reward is stacked in the bag, not forged.
local function goods(key, qty) return { "材料", qty or 1, catalogue.item(key).name } end

-- Each rung: heading, target, reward, and the grade, talent or rank that it counts. `task` words the target; a rung's
-- `note` says what it does not count, where a player would expect it to.
local function chain(kind, task, rungs)
  for lv, rung in ipairs(rungs) do
    local heading, qty, reward, param = table.unpack(rung)
    row("M_MuBiao", {
      name = kind .. lv, type = kind, lv = lv, iscurrent = lv == 1, qty = qty, param = param,
      desc = heading .. "：" .. task:gsub("{(%a+)}", { qty = qty, param = param }) .. (rung.note or ""),
      MuBiaoRewardType = reward[1], rewardvalue = reward[2], rewardparam = reward[3],
    })
  end
end

chain("功力", "功力达到{qty}", {
  { "初窥门径", 200, money(300) },
  { "略有小成", 500, goods("明窍丹") },
  { "崭露头角", 1500, title("初级") },
  { "登堂入室", 4000, money(2000) },
  { "独当一面", 10000, title("中级") },
  { "名动一方", 20000, goods("凝碧丹") },
  { "炉火纯青", 30000, money(8000) },
  { "开宗立论", 40000, goods("清虚丹") },
  { "出神入化", 55000, title("高级") },
  { "高处不胜寒", 70000, goods("紫金丹") },
  { "前无古人", 100000, goods("九转灵宝丸") },
})
chain("地位", "成为{param}", {
  { "列入门墙", 1, money(300), "入门弟子" },
  { "得窥堂奥", 1, goods("培元丸", 2), "入室弟子" },
  { "衣钵有望", 1, title("初级"), "嫡传弟子" },
  { "德望渐隆", 1, money(3000), "长老" },
  { "山门柱石", 1, goods("无常丹"), "护法" },
  { "一派之尊", 1, title("高级"), "掌门" },
})
chain("累计武功", "身怀{qty}门武功", {
  { "艺不压身", 2, money(200) },
  { "触类旁通", 3, goods("清心丸", 3) },
  { "博采众长", 5, goods("明窍丹", 2) },
  { "融会贯通", 6, goods("忘尘丹") },
  { "胸罗万象", 8, goods("通玄丹", 2) },
})
chain("本派武功", "习得{qty}门本派武功", {
  { "师门初授", 1, money(200) },
  { "勤学不辍", 2, goods("清心丸", 2) },
  { "一脉相承", 3, money(1200) },
  { "深得真传", 4, goods("通玄丹") },
  { "尽得所学", 6, title("中级") },
})
chain("累计队友", "累计邀得{qty}位队友", {
  { "结伴同行", 1, money(400) },
  { "三人成众", 2, goods("陈年花雕", 2) },
  { "意气相投", 4, title("初级") },
  { "高朋满座", 6, goods("将军醉") },
  { "一呼百应", 9, money(6000) },
  { "四海皆兄弟", 12, goods("千日忘忧") },
})
chain("队友资质", "队中有{qty}位资质{param}的队友", {
  { "良伴", 1, money(500), "良好" },
  { "益友", 1, goods("健步丸"), "出众" },
  { "慧眼识英", 1, money(3000), "卓越" },
  { "双璧", 2, goods("先天石", 2), "卓越" },
  { "人中龙凤", 1, goods("神照石", 2), "超凡" },
})
chain("亲密度", "与{qty}人的亲密达到300", {
  { "得一知己", 1, goods("松窗夜操") },
  { "肝胆相照", 2, money(2000) },
  { "岁寒三友", 3, goods("雪参丸") },
  { "莫逆之交", 5, title("中级") },
  { "天涯比邻", 8, goods("月光石", 2) },
  { "天下谁人不识君", 12, goods("九花玉露丸") },
})
chain("获得武器", "获得{qty}件{param}武器", {
  -- The sect's starter pieces are handed over, not come by.
  { "手中有铁", 1, money(100), "一阶", note = "（师门所赠不计）" },
  { "趁手家伙", 1, money(300), "二阶" },
  { "百炼之锋", 1, goods("镔铁砂", 4), "三阶" },
  { "利器在握", 1, goods("乌金矿", 4), "四阶" },
  { "神兵出匣", 1, goods("昆吾石", 2), "五阶" },
  { "武库森然", 4, goods("金刚石", 2), "五阶" },
})
chain("获得防具", "获得{qty}件{param}防具", {
  { "衣可蔽体", 1, money(100), "一阶", note = "（师门所赠不计）" },
  { "有备无患", 1, money(300), "二阶" },
  { "披坚而行", 1, goods("黑熊皮", 4), "三阶" },
  { "刀枪难入", 1, goods("雪豹皮", 4), "四阶" },
  { "宝甲护身", 1, goods("绿松石", 2), "五阶" },
  { "固若金汤", 3, goods("海魄石", 2), "五阶" },
})
chain("六扇门", "完成{qty}次抓捕委托", {
  { "初领海捕文书", 1, money(400) },
  { "缉盗安民", 3, goods("培元丸") },
  { "宵小闻风", 6, money(1500) },
  { "铁面无私", 10, title("初级") },
  { "明察秋毫", 16, goods("七星石", 2) },
  { "法网恢恢", 24, goods("玉髓丹", 2) },
  { "天下无贼", 35, title("高级") },
})
chain("长风镖局", "完成{qty}次运镖委托", {
  { "头一趟镖", 1, money(400) },
  { "晓行夜宿", 3, goods("壮血丸") },
  { "识途老马", 6, money(1500) },
  { "镖旗不倒", 10, title("初级") },
  { "黑白两道", 16, goods("青金石", 2) },
  { "一诺千金", 24, goods("松龄丹", 2) },
  { "万里平安", 35, money(15000) },
})
chain("追魂阁", "完成{qty}次行刺委托", {
  { "投名状", 1, money(400) },
  { "月黑风高", 3, goods("轻身散") },
  { "十步之内", 6, money(1500) },
  { "事了拂衣", 10, goods("鸡血石", 2) },
  { "例不空回", 16, title("中级") },
  { "名不可闻", 24, goods("御风丹", 2) },
  { "阎王帖", 35, goods("赤日石", 3) },
})
chain("采集", "采集{qty}次", {
  { "靠山吃山", 1, money(100) },
  { "满载而归", 5, goods("醒神散") },
  { "熟门熟路", 12, money(800) },
  { "披荆斩棘", 25, goods("蛮牛丸", 2) },
  { "踏遍青山", 45, title("中级") },
  { "探骊得珠", 70, goods("陨星铁", 6) },
  { "山川在胸", 100, goods("扛鼎丹", 3) },
})
chain("生产武器", "锻造{qty}件{param}武器", {
  { "炉火初红", 1, goods("铜矿石", 6), "一阶" },
  { "锤声叮当", 3, goods("黑铁矿", 6), "一阶" },
  { "打铁趁热", 2, money(800), "二阶" },
  { "百炼成钢", 2, goods("重剑图纸"), "三阶" },
  { "名匠之风", 2, goods("寒铁髓", 4), "四阶" },
  { "神工天成", 1, goods("天工石", 2), "五阶" },
  { "剑气冲斗牛", 3, title("高级"), "五阶" },
})
chain("生产防具", "缝制{qty}件{param}防具", {
  { "穿针引线", 1, goods("野兔皮", 6), "一阶" },
  { "针脚细密", 3, goods("鹿皮", 6), "一阶" },
  { "量体裁衣", 2, money(800), "二阶" },
  { "缀甲成鳞", 2, goods("天王甲图纸"), "三阶" },
  { "巧夺天工", 2, goods("冰蚕丝", 4), "四阶" },
  { "天衣无缝", 1, goods("金缕玉衣图纸"), "五阶" },
  { "衣被江湖", 3, money(12000), "五阶" },
})
chain("生产丹药", "炼制{qty}炉{param}丹药", {
  { "初识药性", 1, goods("止血草", 6), "一阶" },
  { "守炉看火", 3, goods("当归", 6), "一阶" },
  { "君臣佐使", 3, money(800), "二阶" },
  { "妙手回春", 3, goods("玉髓丹方"), "三阶" },
  { "丹香十里", 3, goods("九叶芝", 4), "四阶" },
  { "炉中日月", 1, goods("青龙元阳丹方"), "五阶" },
  { "金丹大道", 4, goods("生生造化丹"), "五阶" },
})
