#include "app/error_box_text.h"

std::string ErrorBoxText(const std::string& message)
{
    // UTF-8: the last byte of a character beyond ASCII is 0x80 or above, so comparing bytes is comparing codes.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}
