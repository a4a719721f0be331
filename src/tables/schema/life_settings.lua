-- The settings of the life being played, the mailbox, and the hero's record with the commission houses.

enum("JuBen", "The storyline of a life.", { "英雄集结" })

entity("M_Option", "The settings and once-only flags of the current life. One row.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "diffcult", "Difficult", "The life's difficulty." },
  { "juben", "JuBen", "The storyline; not read." },
  { "gamestarted", "bool", "The new-game setup has run; until then the slot is saved as empty." },
  { "alert_menpai", "bool", "Ask before ending a year with an unfinished sect quest." },
  { "alert_xingdongli", "bool", "Ask before ending a year with action points left." },
  { "click_dyad", "bool", "The pill offer on the hero page has been tapped at least once." },
  { "mingke_tutor", "bool", "The engraving tutorial has run to its end." },
  { "biguan_tutor", "bool", "The seclusion tutorial has run to its end." },
  { "battle_hints", "bool", "The life's first fight, which starts by hand and explains its gestures, has been fought." },
  { "zhujue", "GameZhuJue", "The player's own hero, or the preset hero of a hero-mode life." },
  { "slotid", "int", "The save slot that the life belongs to, within its mode." },
  { "isgameover", "bool", "The life has ended and only its settlement is left." },
})

entity("M_Mail", "One mail. The mailbox is shared by all slots and lives.", { saved = true,
  { "name", "key", "The mail's unique identifier." },
  { "title", "string", "The title." },
  { "desc", "string", "The text." },
  { "item1", "string", "First attachment, an M_GItem key; empty for none." },
  { "item2", "string", "Second attachment." },
  { "item3", "string", "Third attachment." },
  { "item4", "string", "Fourth attachment." },
  { "item1qty", "int", "Quantity of the first attachment; it counts only above 0." },
  { "item2qty", "int", "Quantity of the second attachment." },
  { "item3qty", "int", "Quantity of the third attachment." },
  { "item4qty", "int", "Quantity of the fourth attachment." },
  { "isget", "bool", "The attachments were taken, or there were none and the mail was opened." },
  { "isdelete", "bool", "Deleted by the player: hidden, but kept so that it never arrives again." },
})

entity("M_JiGou", "The hero's record with the three commission houses. One row.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "liushanmenlv", "int", "Level with the constables; not read." },
  { "liushanmenexp", "int", "Arrests completed in this life." },
  { "zhuihungelv", "int", "Level with the assassins; not read." },
  { "zhuihungeexp", "int", "Assassinations completed in this life." },
  { "biaojulv", "int", "Level with the escort agency; not read." },
  { "biaojuexp", "int", "Escorts completed in this life." },
})
