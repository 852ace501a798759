#pragma once

#include <string>

// Identifiers of the program's string table (resources/strings.txt; the same numbers in the Windows STRINGTABLE).
enum class StringId : int {
    SInvalidFloat = 65400, // the text-to-number conversion error
};

// The text of a string table entry, UTF-8. Raises Exception when the table has no such entry.
std::string LoadResString(StringId id);
