// The reference page's program: one canvas and one button drawn by WebAssembly built with the same compiler and
// flags as the game (tools/bench-web.sh measures the game's start-up beside this page's). It draws a picture of the
// board's size from pixels made here, names a button and records when the frame with both has been painted.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

EM_JS(void, ShowCanvasAndButton, (const std::uint8_t* rgb, int width, int height, const char* caption), {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var g = canvas.getContext('2d');
    var image = g.createImageData(width, height);
    for (var i = 0; i < width * height; ++i) {
        image.data[i * 4] = HEAPU8[rgb + i * 3];
        image.data[i * 4 + 1] = HEAPU8[rgb + i * 3 + 1];
        image.data[i * 4 + 2] = HEAPU8[rgb + i * 3 + 2];
        image.data[i * 4 + 3] = 255;
    }
    g.putImageData(image, 0, 0);
    document.body.appendChild(canvas);
    var button = document.createElement('button');
    button.textContent = UTF8ToString(caption);
    document.body.appendChild(button);
    requestAnimationFrame(function () {
        setTimeout(function () { window.zeltaReference = { painted: performance.now() }; }, 0);
    });
});

}

int main()
{
    const int width = 120, height = 166;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
            pixel[0] = static_cast<std::uint8_t>(x * 2);
            pixel[1] = static_cast<std::uint8_t>(y);
            pixel[2] = 0xc0;
        }
    const std::string caption = "SOMAR";
    ShowCanvasAndButton(rgb.data(), width, height, caption.c_str());
    return 0;
}
