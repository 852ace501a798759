#pragma once

#include "platform/ui/formats/bmp_decoder.h"

#include <string>

// Encodes a picture as an uncompressed 24-bit BMP with a BITMAPINFOHEADER, rows bottom-up and padded to four bytes,
// 96 pixels per inch. The same picture always gives the same bytes. Raises Exception for a size that DecodeBmp would
// refuse or pixels that do not match the size.
std::string EncodeBmp(const DecodedBitmap& bitmap);
