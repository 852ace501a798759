#include "app/command_line.h"

#include "app/program_version.h"

CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments, bool slashOptions)
{
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h" || (slashOptions && argument == "/?"))
            return { CommandLineRequest::Action::ShowUsage, UsageText(slashOptions) };
        if (argument == "--version")
            return { CommandLineRequest::Action::ShowVersion, VersionText() };
        const bool option = argument.size() > 1 && (argument[0] == '-' || (slashOptions && argument[0] == '/'));
        if (option)
            return { CommandLineRequest::Action::Refuse,
                "ktr-zelta: opção desconhecida (unknown option): " + argument + "; veja (see) ktr-zelta --help" };
        return { CommandLineRequest::Action::Refuse,
            "ktr-zelta: o jogo não recebe argumentos (takes no arguments): " + argument
                + "; veja (see) ktr-zelta --help" };
    }
    return {};
}

std::string UsageText(bool slashOptions)
{
    std::string text = "Uso: ktr-zelta [OPÇÃO]\n"
                       "Abre o KTR - ZELTA GAME, um quadrado mágico 3×3 com o 5 fixo no centro.\n"
                       "\n"
                       "  -h, --help     mostra esta ajuda e sai\n";
    if (slashOptions)
        text += "  /?             mostra esta ajuda e sai\n";
    text += "      --version  mostra a versão e a licença e sai\n"
            "\n"
            "Usage: ktr-zelta [--help | --version]; with no option it starts the game.\n";
    return text;
}

std::string VersionText()
{
    return std::string("ktr-zelta ") + ProgramVersion + "\n" + ProgramCopyright + "\nLicença MIT (MIT License).\n";
}
