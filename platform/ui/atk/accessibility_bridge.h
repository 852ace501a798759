#pragma once

// ATK told who the toolkit is and where the root of the program's accessible objects is (the application node,
// which must exist), and ATK's D-Bus bridge started. Returns false, with the reason in why, when the bridge cannot
// join the bus.

#include <string>

struct AccessibleKey;

// ATK's toolkit functions (the root, the toolkit's name, event and key listeners) answered by the module. Part of
// starting the bridge; on its own for the in-process tests.
void InstallAtkToolkit(const std::string& toolkitName, const std::string& toolkitVersion);

bool StartAccessibilityBridge(const std::string& toolkitName, const std::string& toolkitVersion, std::string& why);

// Calls every key listener registered through ATK (the bridge's, which asks the screen reader) with the key; true
// when one of them consumed it.
bool NotifyKeyListeners(const AccessibleKey& key);
