# cmake -DOUT=file.cpp -DNAMESPACE=ns -DPREFIX=kName -DFILES="a;b" -P embed-texts.cmake
# Writes a C++ source holding each file's text as a string, with its name:
#   const char* const <PREFIX>Files[], <PREFIX>Texts[]; const int <PREFIX>Count.
set(names "")
set(texts "")
set(count 0)
foreach(file IN LISTS FILES)
  file(READ "${file}" content HEX)
  # Each byte as an escaped octal-free hex pair, split so that no escape
  # runs into the next character.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1\"\"" content "${content}")
  get_filename_component(name "${file}" NAME)
  string(APPEND names "    \"${name}\",\n")
  string(APPEND texts "    \"${content}\",\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from the text files it names; do not edit.\nnamespace ${NAMESPACE} {\nextern const char* const ${PREFIX}Files[];\nextern const char* const ${PREFIX}Texts[];\nextern const int ${PREFIX}Count;\nconst char* const ${PREFIX}Files[] = {\n${names}    nullptr};\nconst char* const ${PREFIX}Texts[] = {\n${texts}    nullptr};\nconst int ${PREFIX}Count = ${count};\n}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
