#pragma once

// The program on the desktop's accessibility bus: ATK told who the toolkit is and where the root of the program's
// accessible objects is, and ATK's D-Bus bridge (libatk-bridge, loaded only when it is needed) started. The bridge
// talks D-Bus from GLib's main context, which the backend serves from its own loop.

#include <string>

// Whether an accessibility bus can be reached without starting one: the bus address is in the environment
// (AT_SPI_BUS_ADDRESS) or on the X root window's AT_SPI_BUS property, which the bus launcher sets (the caller reads
// it: rootProperty). NO_AT_BRIDGE=1 in the environment turns the bridge off, as for other toolkits.
bool AccessibilityBusReachable(bool rootProperty);

// Tells ATK the toolkit's name and version and the root object (AccessibleNode::ApplicationNode, which must exist)
// and starts the bridge. Returns false, with the reason in why, when the bridge cannot be loaded or cannot join the
// bus; the program then goes on without it.
bool StartAccessibilityBridge(const std::string& toolkitName, const std::string& toolkitVersion, std::string& why);
