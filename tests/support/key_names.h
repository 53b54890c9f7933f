// The names a language gives the keys, as its glossary (po/glossary.LANG.tsv, the rows of kind
// "key") lists them: the help page of that language writes a key so, and the menus, which take
// Qt's own translation, must show the same words for the keys they carry.
#pragma once

#include <map>
#include <string>

namespace ruzoror::testing {

// English key name ("Ctrl", "Space", "Left") -> the language's, in UTF-8; read from the glossary
// file's text. A key the glossary leaves out keeps its English name (F12, D).
std::map<std::string, std::string> KeyNamesOfGlossary(const std::string& glossary);

// The key as that language writes it: "Strg+D", "Umschalt+F12"; `names` empty gives English.
std::string ShortCutName(int shortCut, const std::map<std::string, std::string>& names);

}  // namespace ruzoror::testing
