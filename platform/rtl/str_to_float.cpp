/*
 * Passes the text unchanged to the conversion path chosen at build time.
 */
#include "platform/rtl/str_to_float_paths.h"
#include "platform/rtl/sysutils.h"

Extended StrToFloat(const std::string& text)
{
#if ZELTA_SOFT_EXTENDED
    return SoftStrToFloat(text);
#else
    return X87StrToFloat(text);
#endif
}
