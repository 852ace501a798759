// The resources of the Windows build: RCDATA entries of the executable's .rc resources, each named after its file
// name in resources/ in capitals (cmake/WindowsResources.cmake writes the script).
#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"

#include <string>
#include <windows.h>

bool TryFindEmbeddedResource(std::string_view name, std::string_view& data)
{
    std::wstring resourceName;
    for (char c : name) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        // Only ASCII names are written into the script; anything else cannot be there.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        resourceName += static_cast<wchar_t>(c);
    }
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, resourceName.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!info)
        return false;
    HGLOBAL loaded = LoadResource(module, info);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        throw Exception("Resource " + std::string(name) + " cannot be loaded");
    // A loaded resource stays mapped for the life of the process.
    data = std::string_view(static_cast<const char*>(bytes), SizeofResource(module, info));
    return true;
}

std::string_view FindEmbeddedResource(std::string_view name)
{
    std::string_view data;
    if (!TryFindEmbeddedResource(name, data))
        throw Exception("Resource " + std::string(name) + " not found");
    return data;
}
