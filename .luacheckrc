std = "lua54"
max_line_length = false

files["src/tables/schema"] = { read_globals = { "enum", "entity" } }
files["content/tables"] = { read_globals = { "use", "row", "rows", "amend" } }
files["content/conversations"] = {
  read_globals = {
    "use", "conversation", "say", "me", "narrate", "ask", "choose", "play", "jump", "stop", "call", "pick",
    "TX", "QM", "AM", "ZX", "AD", "steps",
  },
  globals = { "var" },
}
