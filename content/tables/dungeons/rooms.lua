-- The scripts of the dungeon rooms. Each room kind plays its own: a start at index 0, and successors by index. A
-- successor is taken when its condition matches the step: 0 for a tap, 1 for a won fight or game, -1 for a lost one.
-- A node without successors finishes the room; one whose successors begin with -1 leaves the dungeon.
--
-- Every room of a kind plays its one script, so the lines by which a camp is told from another, and a room from the next
-- of its kind, are the room's own: "[var=gate]", "[var=hall]" and the like are drawn for each room when its run is built
-- (encounters/dungeons/room_lines.cpp), from lines of the camp's own and never twice in one run; a step that comes
-- again, as a fight lost twice, tells another of its key's lines.

local function script(room, prefix, nodes)
  for _, node in ipairs(nodes) do
    local fields = {
      name = node.name or (prefix .. node[1]), room = room, index = node[1], type = node[2], text = node[3],
      condition = node.on or 0, next = node.next or {}, command = node.command, checktili = node.cost,
      tubiao = node.icon and { node.icon } or nil,
    }
    row("M_FuBenDataBase", fields)
  end
end

local WIN, LOSS = 1, -1

script("山门", "DaMen", {
  { 0, "Dialogue", "[var=gate]", icon = "gate",
    next = { 1, 2 } },
  { 1, "Menu", "正面闯门", cost = true, next = { 3 } },
  { 2, "Menu", "[var=gate_climb]", cost = true, next = { 4 } },
  { 3, "Battle", next = { 5, 6 } },
  { 4, "LittleGame", next = { 7, 8 } },
  { 5, "Dialogue", "[var=gate_taken]", on = WIN, command = "删除对手", icon = "gate" },
  { 6, "Dialogue", "[var=gate_lost]", on = LOSS, command = "删除对手", icon = "wound", next = { 1, 2 } },
  { 7, "Dialogue", "[var=gate_climbed]", on = WIN, icon = "road" },
  { 8, "Dialogue", "[var=gate_slipped]", on = LOSS, icon = "wound", next = { 3 } },
})

script("战斗房", "ZhanDou", {
  { 0, "Dialogue", "[var=hall]", icon = "fight",
    next = { 1, 2 } },
  { 1, "Menu", "拔刀杀入", cost = true, next = { 3 } },
  { 2, "Menu", "贴着墙根潜行过去", cost = true, next = { 4 } },
  { 3, "Battle", next = { 5, 6 } },
  { 4, "Dialogue", "[var=sneak]", command = "躲避结果",
    icon = "road", next = { 8, 9 } },
  { 5, "Dialogue", "[var=hall_cleared]", on = WIN, command = "删除对手",
    icon = "chest", next = { 7 } },
  { 6, "Dialogue", "[var=hall_lost]", on = LOSS, command = "删除对手", icon = "wound", next = { 1, 2 } },
  { 7, "Reward", next = { 10 } },
  { 8, "Dialogue", "[var=sneaked]", on = WIN, icon = "road" },
  { 9, "Dialogue", "[var=caught]", on = LOSS, icon = "fight", next = { 3 } },
  { 10, "Dialogue", "[var=hall_left]", on = WIN, icon = "road" },
})

script("机关房", "JiGuan", {
  { 0, "Dialogue", "[var=lock]", icon = "lock",
    next = { 1, 2 } },
  { 1, "Menu", "试着破解机关", cost = true, next = { 3 } },
  { 2, "Menu", "不去碰它，从侧廊绕过去", next = { 6 } },
  { 3, "LittleGame", next = { 4, 5 } },
  { 4, "Dialogue", "[var=lock_opened]", on = WIN, icon = "chest", next = { 7 } },
  { 5, "Dialogue", "[var=lock_lost]", on = LOSS, icon = "wound", next = { 1, 2 } },
  { 6, "Dialogue", "[var=lock_detour]", cost = true, icon = "road" },
  { 7, "Reward", next = { 8 } },
  { 8, "Dialogue", "[var=lock_emptied]", on = WIN, icon = "road" },
})

script("陷阱房", "XianJing", {
  { 0, "Dialogue", "[var=trap]", icon = "trap", next = { 1, 2 } },
  { 1, "Menu", "看准机括的空当冲过去", cost = true, next = { 3 } },
  { 2, "Menu", "此地凶险，不如就此离去", next = { 9 } },
  { 3, "LittleGame", next = { 4, 5 } },
  { 4, "Dialogue", "[var=trap_passed]", on = WIN,
    icon = "chest", next = { 7 } },
  { 5, "Dialogue", "[var=trap_lost]", on = LOSS, icon = "wound", next = { 1, 2 } },
  { 7, "Reward", next = { 8 } },
  { 8, "Dialogue", "[var=trap_emptied]", on = WIN, icon = "road" },
  { 9, "Dialogue", "你心生退意，转身离开了[var=fubenname]。", icon = "road", next = { -1 } },
})

script("休息房", "XiuXi", {
  { 0, "Dialogue", "[var=rest]", icon = "rest", next = { 1, 2, 3 } },
  { 1, "Menu", "闭目调息", next = { 4 } },
  { 2, "Menu", "趁机演练招式", cost = true, next = { 5 } },
  { 3, "Menu", "不作停留", next = { 6 } },
  { 4, "Dialogue", "[var=rested]", command = "休息", icon = "rest" },
  { 5, "Dialogue", "[var=trained]", command = "修行", icon = "rest" },
  { 6, "Dialogue", "[var=rest_left]", icon = "road" },
})

script("山寨BOSS房", "ShanZhaiBOSS", {
  { 0, "Dialogue", "[var=fubenname]聚义厅前，[var=duishou]把着大门，厅里寨主[var=duishou2]正大碗喝酒。",
    icon = "boss", next = { 1 } },
  { 1, "Menu", "杀进聚义厅", cost = true, next = { 2 } },
  { 2, "Battle", next = { 3, 4 } },
  { 3, "Dialogue", "把门的[var=duishou]一个个倒下，厅中众匪拍案而起。", on = WIN, command = "删除对手",
    icon = "boss", next = { 5 } },
  { 4, "Dialogue", "[var=chief_door_lost]", on = LOSS, command = "删除对手", icon = "wound", next = { 1 } },
  { 5, "Dialogue", "[var=duishou2]掷碎酒碗：“好大的胆子！给我拿下！”", icon = "boss", next = { 6 } },
  { 6, "BigBattle", next = { 7, 8 } },
  { 7, "Dialogue", "[var=duishou2]伏诛，群匪作鸟兽散，[var=fubenname]就此荡平。", on = WIN, command = "删除对手",
    icon = "chest", next = { 9 } },
  { 8, "Dialogue", "[var=chief_lost]", on = LOSS, command = "删除对手", icon = "wound", next = { 10 } },
  { 9, "Reward", next = { 11 } },
  { 10, "Menu", "再战寨主", cost = true, next = { 6 } },
  { 11, "Dialogue", "你打开寨中库房，把缴获清点停当。", on = WIN, icon = "chest" },
})

script("东厂BOSS房", "DongChangBOSS", {
  { 0, "Dialogue", "[var=fubenname]内院灯火森严，暗哨林立。[var=touling][var=duishou2]就在院后的签押房里。",
    icon = "boss", next = { 1 } },
  { 1, "Menu", "避开暗哨，潜到签押房前", cost = true, next = { 2 } },
  { 2, "LittleGame", next = { 3, 4 } },
  { 3, "Dialogue", "你穿过层层暗哨，直抵签押房门前。", on = WIN, icon = "road", next = { 5 } },
  { 4, "Dialogue", "[var=spotted]", on = LOSS, icon = "wound", next = { 1 } },
  { 5, "Dialogue", "[var=head_faced]", icon = "boss", next = { 6 } },
  { 6, "BigBattle", next = { 7, 8 } },
  { 7, "Dialogue", "六名高手倒地不起，[var=touling]也身负重伤，瘫坐在太师椅里。", on = WIN,
    command = "删除对手2", icon = "boss", next = { 10 } },
  { 8, "Dialogue", "[var=head_lost]", on = LOSS, command = "删除对手1", icon = "wound", next = { 9 } },
  { 9, "Menu", "裹好伤口，再闯签押房", cost = true, next = { 5 } },
  { 10, "Conversation", next = { 11 } },
  { 11, "Dialogue", "[var=touling]已了结，签押房后的库门大开。", on = WIN, command = "删除对手3",
    icon = "chest", next = { 12 } },
  { 12, "Reward", next = { 13 } },
  { 13, "Dialogue", "库中金银堆积如山，你挑了些要紧的带走。", on = WIN, icon = "chest" },
})

script("白羽飞黑虎寨", "BYFHeiHu", {
  { 0, "Dialogue", "黑虎寨后堂阴冷潮湿，柱上绑着一人，听见脚步，挣扎着抬起头来。", command = "离开锁定",
    icon = "boss", next = { 1 } },
  { 1, "Conversation", next = { 2 } },
  { 2, "Dialogue", "黑虎寨的恩怨，到此总算有了了结。", on = WIN, icon = "road" },
})

script("白羽飞万柳山庄", "BYFWanLiu", {
  { 0, "Dialogue", "穿过层层柳荫，水榭里早有人负手而立，等你多时了。", command = "离开锁定", icon = "boss",
    next = { 1 } },
  { 1, "Conversation", next = { 2 } },
  { 2, "Dialogue", "水榭外风吹柳动，你随他往山庄深处走去。", on = WIN, icon = "road", next = { 5 } },
  { 5, "Conversation", next = { 6 } },
  { 6, "Dialogue", "庄后的演武场上，又有一人拦住了去路。", on = WIN, icon = "boss", next = { 7 } },
  { 7, "Conversation", next = { 8 } },
  { 8, "Dialogue", "万柳山庄的柳絮落了一地，一切都已尘埃落定。", on = WIN, icon = "road" },
})
