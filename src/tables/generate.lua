-- Turns the schema into C++: `lua generate.lua OUTPUT_FOLDER SCHEMA_FILE...` writes, for each schema file,
-- schema/NAME.h and schema/NAME.cpp, with schema.h that includes them all and store.cpp that lists every
-- table. A file is rewritten only when its text changes, so adding an enum member rebuilds only the
-- sources that include the header of the file it stands in.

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

local files, declared = {}, {}
local current -- the schema file being read: { name, enums, entities }

local function declare(list, declaration)
  if declared[declaration.name] then error(declaration.name .. " is declared twice", 3) end
  declaration.file = current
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
  declare(current.enums, { name = name, meaning = meaning, members = members })
end

function language.entity(name, meaning, columns)
  if columns[1][2] ~= "key" then error(name .. " must begin with its name key", 2) end
  local groups = 0
  for _, column in ipairs(columns) do
    if column[2] == "group" then groups = groups + 1 end
  end
  if groups > 1 then error(name .. " has more than one group key", 2) end
  declare(current.entities, { name = name, meaning = meaning, columns = columns, saved = columns.saved == true })
end

for i = 2, #arg do
  current = { name = arg[i]:match("([^/\\]+)%.lua$"), enums = {}, entities = {} }
  files[#files + 1] = current
  assert(loadfile(arg[i], "t", setmetatable(language, { __index = _G })))()
end
table.sort(files, function(a, b) return a.name < b.name end)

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

-- Collects a file's text; `close` writes it unless the file on disk already says the same.
local written = {}
local function writer(name)
  local parts = { "// Generated from src/tables/schema. Do not edit.\n" }
  written[#written + 1] = { path = arg[1] .. "/" .. name, parts = parts }
  return function(format, ...) parts[#parts + 1] = format:format(...) .. "\n" end
end

local function close()
  for _, file in ipairs(written) do
    local text = table.concat(file.parts)
    local old = io.open(file.path, "r")
    local same = old and old:read("a") == text
    if old then old:close() end
    if not same then
      local out = assert(io.open(file.path, "w"))
      out:write(text)
      out:close()
    end
  end
end

-- The schema files whose enums a file's tables use, besides its own.
local function needs(file)
  local names, list = {}, {}
  for _, entity in ipairs(file.entities) do
    for _, column in ipairs(entity.columns) do
      local other = declared[column[2]]
      if other and other.file ~= file and not names[other.file.name] then
        names[other.file.name] = true
        list[#list + 1] = other.file.name
      end
    end
  end
  table.sort(list)
  return list
end

for _, file in ipairs(files) do
  local header, source = writer("schema/" .. file.name .. ".h"), writer("schema/" .. file.name .. ".cpp")
  header "#pragma once\n\n#ifndef Q_MOC_RUN // moc cannot read enum members in Chinese.\n#include \"engine/Row.h\""
  for _, other in ipairs(needs(file)) do
    header('#include "tables/schema/%s.h"', other)
  end
  header "\nnamespace liunian {"
  source('#include "tables/schema/%s.h"\n\n#include "tables/describe.h"\n\nnamespace liunian {', file.name)

  for _, enum in ipairs(file.enums) do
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

  for _, entity in ipairs(file.entities) do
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
  header "\n} // namespace liunian\n\n#endif"
  source "\n} // namespace liunian"
end

-- Every table and enum by name only, for headers that pass them around without looking inside: it changes
-- only when a table or an enum is added or renamed, not when an enum gains a member.
local names = writer "schema/names.h"
names "// The tables and enums by name, for headers that do not look inside them.\n#pragma once\n"
names "#ifndef Q_MOC_RUN // moc cannot read enum members in Chinese.\n#include \"engine/Row.h\"\n\nnamespace liunian {\n"
for _, file in ipairs(files) do
  for _, enum in ipairs(file.enums) do
    names("enum class %s : int;", enum.name)
  end
end
names ""
for _, file in ipairs(files) do
  for _, entity in ipairs(file.entities) do
    names("struct %s;", entity.name)
  end
end
names "\n} // namespace liunian\n#endif"

local all, store = writer "schema.h", writer "store.cpp"
all "// Every table and enum; a source that needs only some includes their own files.\n#pragma once\n"
for _, file in ipairs(files) do
  all('#include "tables/schema/%s.h"', file.name)
end
store '#include "tables/schema.h"\n#include "tables/tables.h"\n\nnamespace liunian {'
store "\nTableStore& tableStore()\n{\n    static TableStore store({"
for _, file in ipairs(files) do
  for _, entity in ipairs(file.entities) do
    store("        &%s::table(),", entity.name)
  end
end
store "    });\n    return store;\n}\n\n} // namespace liunian"
close()
