#include "platform/rtl/sysutils.h"
#include "platform/rtl/user_decimal_separator.h"

TFormatSettings FormatSettings;

void GetFormatSettings()
{
    FormatSettings.DecimalSeparator = UserDecimalSeparator();
}
