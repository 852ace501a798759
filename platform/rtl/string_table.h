#pragma once

#include <string>

// Identifiers of the program's string table (resources/strings.txt; the same numbers in the Windows STRINGTABLE).
enum class StringId : int {
    SInvalidFloat = 65400, // the text-to-number conversion error
    SLanguage = 65401, // the language of the program's texts, as a language tag
    SPortraitName = 65402, // what a screen reader calls the about window's portrait
    // What a screen reader calls the board's fields and markers: SFieldName1 + field number - 1; a marker is
    // SMarkerName with its colour (SMarkerRed, SMarkerGreen, SMarkerBlue) and its line (SLineName1 + line - 1).
    SFieldName1 = 65411,
    SMarkerName = 65430,
    SMarkerRed = 65431,
    SMarkerGreen = 65432,
    SMarkerBlue = 65433,
    SLineName1 = 65441,
    // What a screen reader tells after a check: the lines that sum to 15 and those that do not (SLinesRight,
    // SLinesWrong, SAllLinesRight, after the check button's name), and each line through a field (SLineRight,
    // SLineWrong, after the field's name).
    SLinesRight = 65450,
    SLinesWrong = 65451,
    SAllLinesRight = 65452,
    SLineRight = 65453,
    SLineWrong = 65454,
};

// The text of a string table entry, UTF-8. Raises Exception when the table has no such entry.
std::string LoadResString(StringId id);
