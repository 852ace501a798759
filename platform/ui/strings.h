#pragma once

#include <string>
#include <vector>

// A list of text lines (a memo's Lines).
class TStrings {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int index) const;
    void Assign(std::vector<std::string> lines) { lines_ = std::move(lines); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // Every line followed by LF.
    std::string Text() const;

private:
    std::vector<std::string> lines_;
};
