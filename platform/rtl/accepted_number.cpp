#include "platform/rtl/accepted_number.h"

#include "platform/rtl/string_table.h"
#include "platform/rtl/sysutils.h"

#include <optional>

namespace {

// The value lies in [10^(Magnitude-1), 10^Magnitude). The largest extended value is about 1.19e4932 and half the
// smallest denormal about 1.8e-4951: outside these magnitudes the outcome is known without converting.
constexpr std::int64_t TooLargeMagnitude = 4934;
constexpr std::int64_t ZeroMagnitude = -4951;

}

void RaiseConvertError()
{
    throw EConvertError(LoadResString(StringId::SInvalidFloat));
}

DecimalText AcceptedNumber(const std::string& text)
{
    std::optional<DecimalText> decimal = ParseDecimalText(text, FormatSettings.DecimalSeparator);
    if (!decimal)
        RaiseConvertError();
    if (decimal->Digits.empty())
        return *decimal;
    const std::int64_t magnitude = static_cast<std::int64_t>(decimal->Digits.size()) + decimal->Exponent;
    if (magnitude >= TooLargeMagnitude)
        RaiseConvertError();
    if (magnitude <= ZeroMagnitude) {
        decimal->Digits.clear();
        decimal->Exponent = 0;
        decimal->Truncated = false;
    }
    return *decimal;
}
