#pragma once

#include <string>

// Identifiers of the program's string table (resources/strings.txt; the same numbers in the Windows STRINGTABLE).
enum class StringId : int {
    SInvalidFloat = 65400, // the text-to-number conversion error
    SLanguage = 65401, // the language of the program's texts, as a language tag
    // What a screen reader calls the board's fields and markers: SFieldName1 + field number - 1; a marker is
    // SMarkerName with its colour (SMarkerRed, SMarkerGreen, SMarkerBlue) and its line (SLineName1 + line - 1).
    SFieldName1 = 65411,
    SMarkerName = 65430,
    SMarkerRed = 65431,
    SMarkerGreen = 65432,
    SMarkerBlue = 65433,
    SLineName1 = 65441,
};

// The text of a string table entry, UTF-8. Raises Exception when the table has no such entry.
std::string LoadResString(StringId id);
