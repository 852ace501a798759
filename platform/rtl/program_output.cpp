#include "platform/rtl/program_output.h"

#include "platform/rtl/sysutils.h"

#include <cstdio>

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
}

bool SlashOptionsAreConventional()
{
    return false;
}

void ShowProgramAnswer(ProgramAnswer kind, const std::string&, const std::string& text)
{
    // The answer on the standard output, a refusal on the error stream.
    std::FILE* stream = kind == ProgramAnswer::Information ? stdout : stderr;
    std::string line = text;
    if (line.empty() || line.back() != '\n')
        line += '\n';
    if (std::fputs(line.c_str(), stream) < 0 || std::fflush(stream) != 0)
        throw Exception(kind == ProgramAnswer::Information ? "Cannot write to the standard output"
                                                           : "Cannot write to the standard error");
}
