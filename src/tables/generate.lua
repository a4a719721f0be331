-- Turns the schema into C++: `lua generate.lua OUTPUT_FOLDER SCHEMA_FILE...` writes schema.h and schema.cpp.

local kinds = {
  string = { type = "QString", kind = "String" },
  int = { type = "int", kind = "Int" },
  long = { type = "qint64", kind = "Long" },
  float = { type = "float", kind = "Float" },
  bool = { type = "bool", kind = "Bool" },
  ints = { type = "QList<int>", kind = "Ints" },
  strings = { type = "QStringList", kind = "Strings" },
  intmap = { type = "IntMap", kind = "IntMap" },
  stringmap = { type = "StringMap", kind = "StringMap" },
}

local enums, entities, declared = {}, {}, {}

local function declare(list, declaration)
  if declared[declaration.name] then error(declaration.name .. " is declared twice", 3) end
  declared[declaration.name] = declaration
  list[#list + 1] = declaration
end

local language = {}

function language.enum(name, meaning, entries)
  local members, number = {}, 0
  for i, entry in ipairs(entries) do
    if type(entry) == "table" then entry, number = entry[1], entry[2] end
    members[i], number = { name = entry, number = number }, number + 1
  end
  declare(enums, { name = name, meaning = meaning, members = members })
end

function language.entity(name, meaning, columns)
  if columns[1][2] ~= "key" then error(name .. " must begin with its name key", 2) end
  local groups = 0
  for _, column in ipairs(columns) do
    if column[2] == "group" then groups = groups + 1 end
  end
  if groups > 1 then error(name .. " has more than one group key", 2) end
  declare(entities, { name = name, meaning = meaning, columns = columns, saved = columns.saved == true })
end

for i = 2, #arg do
  assert(loadfile(arg[i], "t", setmetatable(language, { __index = _G })))()
end

local function describe(entity, column)
  local kind = column[2]
  if kind == "key" then return { type = "NameKey<" .. entity.name .. ">", kind = "String" } end
  if kind == "group" then
    return { type = "GroupKey<" .. entity.name .. ">", kind = "String", info = ", nullptr, true" }
  end
  if kinds[kind] then return kinds[kind] end
  assert(declared[kind] and declared[kind].members, ("%s.%s: unknown kind %s"):format(entity.name, column[1], kind))
  return { type = kind, kind = "Enum", info = (", &enumInfo(%s{})"):format(kind) }
end

local function writer(name)
  local file = assert(io.open(arg[1] .. "/" .. name, "w"))
  file:write("// Generated from src/tables/schema. Do not edit.\n")
  return function(format, ...) file:write(format:format(...), "\n") end
end

local header, source = writer "schema.h", writer "schema.cpp"
header '#pragma once\n\n#include "engine/Row.h"\n\nnamespace liunian {'
source '#include "tables/describe.h"\n#include "tables/tables.h"\n\nnamespace liunian {'

for _, enum in ipairs(enums) do
  header("\n// %s\nenum class %s : int {", enum.meaning, enum.name)
  source('\nconst EnumInfo& enumInfo(%s)\n{\n    static const EnumInfo info = describeEnum(u"%s", {', enum.name,
    enum.name)
  for _, member in ipairs(enum.members) do
    header("    %s = %d,", member.name, member.number)
    source('        {%d, u"%s"},', member.number, member.name)
  end
  header("};\nconst EnumInfo& enumInfo(%s);", enum.name)
  source "    });\n    return info;\n}"
end

for _, entity in ipairs(entities) do
  header("\n// %s\nstruct %s final : Entity<%s> {", entity.meaning, entity.name, entity.name)
  source("\nTable %s::s_table(describeTable<%s>(u\"%s\", %s, {", entity.name, entity.name, entity.name, entity.saved)
  for _, column in ipairs(entity.columns) do
    local cell = describe(entity, column)
    header("    %s f_%s{}; // %s", cell.type, column[1], column[3])
    source('    {u"%s", ColumnKind::%s, cellOf<&%s::f_%s>%s},', column[1], cell.kind, entity.name, column[1],
      cell.info or "")
  end
  header "\n    static Table& table() { return s_table; }\n\nprivate:\n    static Table s_table;\n};"
  source "}));"
end

source "\nTableStore& tableStore()\n{\n    static TableStore store({"
for _, entity in ipairs(entities) do
  source("        &%s::table(),", entity.name)
end
source "    });\n    return store;\n}\n\n} // namespace liunian"
header "\n} // namespace liunian"
