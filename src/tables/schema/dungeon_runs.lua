-- The dungeon run that the hero has open: the run, its rooms and its log.

enum("FuBenYuan", "What opened a run.", { "Quest", "Affair" })

enum("RoomType", "Kind of dungeon room.", {
  "山门", "战斗房", "机关房", "陷阱房", "休息房", "山寨BOSS房", "东厂BOSS房", "白羽飞黑虎寨", "白羽飞万柳山庄",
})

enum("FuBenRecordType", "A log entry is a text or a choice on offer.", { "文本", "选项" })

entity("M_FuBen", "The open run; at most one row.", { saved = true,
  { "name", "key", "Unique key from ID.create." },
  { "showname", "string", "Title." },
  { "qixian", "int", "Years left; 0 for no limit." },
  { "img", "string", "Picture on the world page, under Texture/fuben/." },
  { "yuan", "FuBenYuan", "Whether a quest or an affair opened it." },
  { "yuanid", "string", "Key of the M_RenWu or M_ShiJian row that opened it." },
  { "room", "int", "Index of the current room." },
  { "zhuangtai", "int", "The hero's condition in percent, at which each fight starts." },
  { "finishcommand", "string", "Message sent to the opener after the last room, or empty." },
  { "canexit", "bool", "The exit button works." },
  { "pos", "int", "Position on the map; written and never read." },
})

entity("M_FuBenDetail", "One room of the open run.", { saved = true,
  { "name", "key", "Unique key from ID.create." },
  { "fubenname", "string", "The run's title." },
  { "type", "RoomType", "Selects the room's behaviour and script." },
  { "index", "int", "Position in the run, from 0." },
  { "step", "int", "Unused." },
  { "isfinish", "bool", "Stays false." },
  { "command1", "string", "Unused." },
  { "command2", "string", "Unused." },
  { "intparams", "intmap", "Number parameters such as gongli and shenfa; also placeholders of the script." },
  { "strparams", "stringmap", "Text parameters such as duishou and wupinname; also placeholders of the script." },
})

entity("M_FuBenRecord", "One entry of the run's log, or one choice on offer.", { saved = true,
  { "name", "key", "Unique key from ID.create." },
  { "type", "FuBenRecordType", "Text or choice." },
  { "text", "string", "The step's text with its placeholders filled." },
  { "param", "string", "Unused." },
  { "img", "string", "Picture beside the entry, under Texture/diqu/, or empty." },
  { "isnew", "bool", "Made by the latest move." },
  { "index", "int", "Sequence number within the run." },
  { "isfinish", "bool", "Is the run's last step." },
  { "databaseid", "string", "The script step (M_FuBenDataBase) shown." },
  { "detailid", "string", "The room (M_FuBenDetail) in which it was made." },
  { "nextcondition", "int", "Only next steps with this condition are followed." },
})
