// zelta_export_icons ICON.ico THEME_DIR NAME SIZE...
// Writes THEME_DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE from the 32-bit image of that size in the icon file,
// the layout of an icon theme such as hicolor. Fails, naming what is wrong, when the icon file cannot be read or
// holds no single 32-bit image of a size asked for.
#include "packaging/icons/png_writer.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/ico_decoder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Exception(path + ": cannot be opened");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw Exception(path + ": read failed");
    return bytes;
}

int ParseSize(const std::string& text)
{
    std::size_t used = 0;
    int size = 0;
    try {
        size = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || size <= 0)
        throw Exception("'" + text + "' is not an icon size in pixels");
    return size;
}

const IconImage& TrueColourImage(const std::vector<IconImage>& images, int size, const std::string& iconPath)
{
    const IconImage* found = nullptr;
    for (const IconImage& image : images) {
        if (image.BitCount != 32 || image.Width != size || image.Height != size)
            continue;
        if (found)
            throw Exception(iconPath + ": more than one 32-bit image of " + std::to_string(size) + " pixels");
        found = &image;
    }
    if (!found)
        throw Exception(iconPath + ": no 32-bit image of " + std::to_string(size) + " pixels");
    return *found;
}

void ExportIcons(int argc, char** argv)
{
    if (argc < 5)
        throw Exception("usage: zelta_export_icons ICON.ico THEME_DIR NAME SIZE...");
    const std::string iconPath = argv[1];
    const std::filesystem::path themeDir = argv[2];
    const std::string name = argv[3];

    const std::vector<IconImage> images = DecodeIco(ReadFile(iconPath), iconPath);
    for (int argument = 4; argument < argc; ++argument) {
        const int size = ParseSize(argv[argument]);
        const IconImage& image = TrueColourImage(images, size, iconPath);
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = themeDir / sizeName / "apps";
        std::filesystem::create_directories(folder);
        WritePngRgba((folder / (name + ".png")).string(), image.Width, image.Height, image.Rgba);
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        ExportIcons(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zelta_export_icons: " << error.what() << '\n';
        return 1;
    }
}
