#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes an image as an 8-bit RGBA PNG file. The pixels are top-down rows of R, G, B, A bytes, width * height * 4
// of them. Raises Exception naming the file when the sizes do not match or the file cannot be written.
void WritePngRgba(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
