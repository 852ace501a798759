// Writes the board window's pictures (tools/generators/board_pictures.cpp) as 24-bit BMP files.
//   make_board_pictures OUTPUT-FOLDER
#include "platform/ui/formats/bmp_encoder.h"
#include "tools/generators/board_pictures.h"
#include "tools/generators/picture_writer.h"

namespace {

void WriteBoardPictures(const std::string& folder)
{
    for (const auto& [name, picture] : BoardPictures())
        WriteGeneratedFile(folder, name, EncodeBmp(picture));
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, WriteBoardPictures);
}
