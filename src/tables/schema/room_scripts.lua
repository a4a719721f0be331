-- The scripts that dungeon rooms play.

enum("FuBenOptionType", "What a step of a room script does.", {
  "Dialogue", "Menu", "Battle", "LittleGame", "Reward", "BigBattle", "Conversation",
})

entity("M_FuBenDataBase", "One step in the script of a kind of dungeon room.", {
  { "name", "key", "The step's unique key." },
  { "room", "RoomType", "The kind of room whose script it belongs to." },
  { "index", "int", "Its number within the script; 0 is the start, and steps may share one." },
  { "text", "string", "The line or option, with [var=key] placeholders." },
  { "type", "FuBenOptionType", "What the step does." },
  { "condition", "int", "The outcome that it answers: 0 a tap, 1 success, -1 failure." },
  { "next", "ints", "Indices of its successors; empty finishes the room, -1 leaves the dungeon." },
  { "command", "string", "A command for the room, run when the step is reached." },
  { "checktili", "bool", "Going on from it costs an action point." },
  { "tubiao", "strings", "Icons under Texture/diqu/, of which one is shown." },
})
