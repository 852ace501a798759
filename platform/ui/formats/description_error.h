#pragma once

#include "platform/rtl/sysutils.h"

#include <string>

// A window description that cannot be read. The message is "<file>:<line>: <what is wrong>".
class EDescriptionError : public Exception {
public:
    EDescriptionError(const std::string& fileName, int line, const std::string& what);
    const std::string& FileName() const noexcept { return fileName_; }
    int Line() const noexcept { return line_; }

private:
    std::string fileName_;
    int line_;
};
