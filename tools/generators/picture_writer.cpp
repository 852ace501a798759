/*
 * Gives generators a shared frame: RunGenerator checks the command line, hands the folder to the
 * body and turns an Exception into exit code 1.
 */
#include "tools/generators/picture_writer.h"

#include "platform/rtl/sysutils.h"

#include <cstdio>
#include <fstream>

void WriteGeneratedFile(const std::string& folder, const std::string& name, const std::string& bytes)
{
    std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the check comes afterwards; a failed open or write also
    // leaves the stream failed until then.
    out.close();
    if (!out)
        throw Exception("cannot write " + path);
}

std::string OutputFolder(int argc, char** argv)
{
    if (argc != 2)
        throw Exception(std::string("usage: ") + (argc > 0 ? argv[0] : "generator") + " OUTPUT-FOLDER");
    return argv[1];
}

int RunGenerator(int argc, char** argv, void (*body)(const std::string& folder))
{
    try {
        body(OutputFolder(argc, argv));
        return 0;
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
