#pragma once

// ATK told who the toolkit is and where the root of the program's accessible objects is (the application node,
// which must exist), and ATK's D-Bus bridge started. Returns false, with the reason in why, when the bridge cannot
// join the bus.

#include <string>

bool StartAccessibilityBridge(const std::string& toolkitName, const std::string& toolkitVersion, std::string& why);
