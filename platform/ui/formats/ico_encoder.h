#pragma once

#include "platform/ui/formats/ico_decoder.h"

#include <string>
#include <vector>

// Encodes images as a .ico file, in the order given. Each image is stored at its BitCount: 4 and 8 through a palette
// of the colours it uses, in the order they first appear (more colours than the depth allows is an error), 32 as
// BGRA. Every image also gets an AND mask, set where alpha is below 128. Raises Exception for sizes outside 1 to 256,
// other depths, or pixels that do not match the size. The same images always give the same bytes.
std::string EncodeIco(const std::vector<IconImage>& images);
