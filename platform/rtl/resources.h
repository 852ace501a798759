#pragma once

#include <string_view>

// The resources embedded in the executable at build time (window descriptions, pictures, the program icon and
// the string table), each under its file name in resources/.
struct EmbeddedResource {
    std::string_view Name;
    std::string_view Data;
};

extern const EmbeddedResource EmbeddedResources[];
extern const int EmbeddedResourceCount;

// Returns the bytes of the named resource; raises Exception when the executable holds no such resource.
std::string_view FindEmbeddedResource(std::string_view name);

// Returns true and sets data when the named resource exists.
bool TryFindEmbeddedResource(std::string_view name, std::string_view& data);
