// The program's command line: what each argument list asks for, on a system with and without slash options.

#include "app/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Action = CommandLineRequest::Action;

struct Case {
    std::vector<std::string> Arguments;
    bool SlashOptions;
    Action Expected;
    // For a refusal: the line it gives, in full.
    std::string Refusal;
};

const Case cases[] = {
    { {}, false, Action::StartGame, "" },
    { {}, true, Action::StartGame, "" },
    { { "--help" }, false, Action::ShowUsage, "" },
    { { "-h" }, false, Action::ShowUsage, "" },
    { { "/?" }, true, Action::ShowUsage, "" },
    { { "--version" }, false, Action::ShowVersion, "" },
    { { "--version" }, true, Action::ShowVersion, "" },
    // The first option decides, as a program that acts on each option in turn.
    { { "--version", "--help" }, false, Action::ShowVersion, "" },
    { { "--help", "--bogus" }, false, Action::ShowUsage, "" },
    { { "--bogus", "--help" }, false, Action::Refuse,
        "ktr-zelta: opção desconhecida (unknown option): --bogus; veja (see) ktr-zelta --help" },
    { { "-display" }, false, Action::Refuse,
        "ktr-zelta: opção desconhecida (unknown option): -display; veja (see) ktr-zelta --help" },
    { { "--HELP" }, false, Action::Refuse,
        "ktr-zelta: opção desconhecida (unknown option): --HELP; veja (see) ktr-zelta --help" },
    // Off Windows a slash starts a file name, never an option.
    { { "/?" }, false, Action::Refuse,
        "ktr-zelta: o jogo não recebe argumentos (takes no arguments): /?; veja (see) ktr-zelta --help" },
    { { "/x" }, true, Action::Refuse,
        "ktr-zelta: opção desconhecida (unknown option): /x; veja (see) ktr-zelta --help" },
    { { "board.txt" }, false, Action::Refuse,
        "ktr-zelta: o jogo não recebe argumentos (takes no arguments): board.txt; veja (see) ktr-zelta --help" },
    { { "-" }, false, Action::Refuse,
        "ktr-zelta: o jogo não recebe argumentos (takes no arguments): -; veja (see) ktr-zelta --help" },
};

TEST(AppCommandLine, EachArgumentListAsksForItsAction)
{
    for (const Case& entry : cases) {
        std::string shown;
        for (const std::string& argument : entry.Arguments)
            shown += "[" + argument + "]";
        const CommandLineRequest request = ReadCommandLine(entry.Arguments, entry.SlashOptions);
        EXPECT_EQ(request.What, entry.Expected) << shown << (entry.SlashOptions ? " with slash options" : "");
        if (entry.Expected == Action::Refuse) {
            EXPECT_EQ(request.Text, entry.Refusal) << shown;
            EXPECT_EQ(request.Text.find('\n'), std::string::npos) << "a refusal is one line: " << shown;
        }
        if (entry.Expected == Action::ShowUsage) {
            EXPECT_EQ(request.Text, UsageText(entry.SlashOptions)) << shown;
        }
        if (entry.Expected == Action::ShowVersion) {
            EXPECT_EQ(request.Text, VersionText()) << shown;
        }
    }
}

TEST(AppCommandLine, UsageIsPortugueseWithOneEnglishLineAndListsEveryOption)
{
    const std::string usage = UsageText(false);
    EXPECT_EQ(usage.rfind("Uso: ktr-zelta [OPÇÃO]\n", 0), 0u) << usage;
    EXPECT_NE(
        usage.find("\nUsage: ktr-zelta [--help | --version]; with no option it starts the game.\n"), std::string::npos)
        << usage;
    for (const char* option : { "-h, --help", "--version" })
        EXPECT_NE(usage.find(option), std::string::npos) << option << " is not in the usage:\n" << usage;
    EXPECT_EQ(usage.find("/?"), std::string::npos) << "off Windows the usage names no slash option";
    EXPECT_NE(UsageText(true).find("  /?  "), std::string::npos) << UsageText(true);
}

TEST(AppCommandLine, VersionNamesTheProgramItsVersionAndLicence)
{
    EXPECT_EQ(
        VersionText(), "ktr-zelta 1.0\nCopyright (c) 2026 KTR - ZELTA GAME developers\nLicença MIT (MIT License).\n");
}

} // namespace
