/*
 * Composes the message for the base class and keeps file and line separately.
 */
#include "platform/ui/formats/description_error.h"

EDescriptionError::EDescriptionError(const std::string& fileName, int line, const std::string& what)
    : Exception(fileName + ":" + std::to_string(line) + ": " + what)
    , fileName_(fileName)
    , line_(line)
{
}
