#include "platform/rtl/user_decimal_separator.h"

#include <emscripten.h>

namespace {

// The decimal separator of the browser's language (navigator.language, "pt-BR" gives ','): decimal_separator_web.js,
// linked in with the program; '.' outside a browser.
EM_JS(int, BrowserDecimalSeparator, (), {
    return typeof navigator === 'undefined' ? 46 : zeltaDecimalSeparator(navigator.language);
});

}

char UserDecimalSeparator()
{
    return static_cast<char>(BrowserDecimalSeparator());
}
