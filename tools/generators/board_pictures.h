#pragma once

#include "platform/ui/formats/bmp_decoder.h"

#include <string>
#include <utility>
#include <vector>

// The board window's pictures as make_board_pictures draws them: the three marker balls (11 x 11) and the centre
// plate (21 x 19), each with the name of its file in resources/.
std::vector<std::pair<std::string, DecodedBitmap>> BoardPictures();
