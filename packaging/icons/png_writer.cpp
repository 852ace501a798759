#include "packaging/icons/png_writer.h"

#include "platform/rtl/sysutils.h"

#include <png.h>

void WritePngRgba(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw Exception(path + ": " + std::to_string(rgba.size()) + " bytes do not make a " + std::to_string(width)
            + "x" + std::to_string(height) + " RGBA image");

    // libpng's simplified interface keeps its error jumps to itself and reports through the image's message.
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw Exception(path + ": " + reason);
    }
}
