#pragma once

#include <string>
#include <vector>

// What the program's command line asks for. The game takes no arguments; the options are the ones every program
// of its system answers: the usage, the version with the licence, and (where the system's programs take them) the
// options spelt with a slash.
struct CommandLineRequest {
    enum class Action { StartGame, ShowUsage, ShowVersion, Refuse };
    Action What = Action::StartGame;
    // The usage, the version, or the one line that names what was refused ("ktr-zelta: ...").
    std::string Text;
};

// The exit status of a refused command line, as for every misused command.
constexpr int CommandLineMisuseStatus = 2;

// The request of the arguments after the program's name, read in order: the first option that is answered or
// refused decides. slashOptions: "/?" asks for the usage too (the convention of Windows programs).
CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments, bool slashOptions);

// The usage: Portuguese, as every text of the game, with one line in English.
std::string UsageText(bool slashOptions);
// "ktr-zelta <version>", the copyright line of the licence and the licence's name.
std::string VersionText();
