#pragma once

#include <string>

// The modal message box: captioned with the application title, the text and one "OK" that is both default and
// cancel, no icon, centred on the screen; the other windows take no input meanwhile. Returns when dismissed.
void ShowMessage(const std::string& text);

// The error box: captioned with the application title, the stop icon, the text as given and one OK.
void ShowErrorBox(const std::string& text);
