#include "platform/rtl/user_decimal_separator.h"

#include <emscripten.h>

namespace {

// The decimal separator of the browser's language (navigator.language, "pt-BR" gives ','), as the number format of
// that language writes it; '.' outside a browser, or where the separator is not a single ASCII character.
EM_JS(int, BrowserDecimalSeparator, (), {
    try {
        if (typeof navigator === 'undefined' || !navigator.language)
            return 46;
        var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        for (var i = 0; i < parts.length; ++i)
            if (parts[i].type === 'decimal')
                return parts[i].value.length === 1 && parts[i].value.charCodeAt(0) < 128 ? parts[i].value.charCodeAt(0)
                                                                                         : 46;
    } catch (error) {
    }
    return 46;
});

}

char UserDecimalSeparator()
{
    return static_cast<char>(BrowserDecimalSeparator());
}
