#include "platform/rtl/resources.h"

#include "platform/rtl/sysutils.h"

#include <string>

bool TryFindEmbeddedResource(std::string_view name, std::string_view& data)
{
    for (int i = 0; i < EmbeddedResourceCount; ++i) {
        if (EmbeddedResources[i].Name == name) {
            data = EmbeddedResources[i].Data;
            return true;
        }
    }
    return false;
}

std::string_view FindEmbeddedResource(std::string_view name)
{
    std::string_view data;
    if (!TryFindEmbeddedResource(name, data))
        throw Exception("Resource " + std::string(name) + " not found");
    return data;
}
