#include "packaging/icons/png_writer.h"
#include "platform/rtl/sysutils.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path TemporaryFile(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("zelta_png_writer_" + std::to_string(::getpid()) + "_" + name);
}

struct ReadBack {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

ReadBack ReadPng(const std::filesystem::path& path)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw Exception(path.string() + ": " + image.message);
    image.format = PNG_FORMAT_RGBA;
    ReadBack result { static_cast<int>(image.width), static_cast<int>(image.height), {} };
    result.Rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.Rgba.data(), 0, nullptr))
        throw Exception(path.string() + ": " + image.message);
    return result;
}

} // namespace

TEST(PngWriter, PixelsReadBackExactlyInRowOrder)
{
    // A 3x2 image of distinct pixels, one of them translucent, so that a swapped channel, a flipped row or a lost
    // alpha shows.
    const std::vector<std::uint8_t> rgba = {
        255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, //
        1, 2, 3, 255, 250, 251, 252, 255, 64, 192, 255, 128, //
    };
    const auto path = TemporaryFile("pixels.png");
    WritePngRgba(path.string(), 3, 2, rgba);
    const ReadBack back = ReadPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(back.Width, 3);
    EXPECT_EQ(back.Height, 2);
    EXPECT_EQ(back.Rgba, rgba);
}

TEST(PngWriter, RefusesWhatItCannotWrite)
{
    const std::vector<std::uint8_t> pixel = { 0, 0, 0, 255 };
    const struct {
        const char* what;
        std::string path;
        int width;
        int height;
        std::size_t bytes;
        std::string message;
    } cases[] = {
        { "too few bytes", TemporaryFile("short.png").string(), 2, 1, 4, "4 bytes do not make a 2x1 RGBA image" },
        { "no width", TemporaryFile("empty.png").string(), 0, 1, 0, "0 bytes do not make a 0x1 RGBA image" },
        { "a folder that does not exist", "/nonexistent-zelta-folder/icon.png", 1, 1, 4, "/nonexistent-zelta-folder" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            WritePngRgba(c.path, c.width, c.height, std::span(pixel.data(), c.bytes));
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(c.path), std::string::npos) << error.Message();
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        }
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
}
