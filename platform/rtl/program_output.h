#pragma once

#include <string>
#include <vector>

// The command line as each system hands it to a program, and where its programs answer it. On Linux (and in a web
// page) the arguments as given and the standard output and error streams (program_output.cpp); on Windows the
// arguments of the wide command line in UTF-8 and a message box, as a program without a console answers /?
// (program_output_win32.cpp).

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Whether the system's programs also take options spelt with a slash ("/?").
bool SlashOptionsAreConventional();

enum class ProgramAnswer { Information, Refusal };
// Shows what the command line asked for (the usage, the version) or the line that refuses it. caption: the title of
// the box where the answer is a box. Throws when the answer cannot be given (a closed output stream).
void ShowProgramAnswer(ProgramAnswer kind, const std::string& caption, const std::string& text);
