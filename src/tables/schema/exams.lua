-- The questions that examiners on the map put to the hero.

entity("M_GTiMu", "One question of an exam's bank; the right answer comes first.", {
  { "name", "key", "Row key; not read." },
  { "kao", "string", "The exam that asks it, as its affair is named: 考武, 考琴 ..." },
  { "q", "string", "The question." },
  { "a1", "string", "The right answer." },
  { "a2", "string", "A wrong answer." },
  { "a3", "string", "A wrong answer." },
  { "a4", "string", "A wrong answer, or empty for a question of three." },
  { "fact", "string", "What a martial question claims of the tables, for the content check; empty for the others." },
})
