#pragma once

#include <string>

// Writes bytes to folder/name, raising Exception when the file cannot be written whole.
void WriteGeneratedFile(const std::string& folder, const std::string& name, const std::string& bytes);

// The output folder from the command line (the only argument), or raises Exception with the usage.
std::string OutputFolder(int argc, char** argv);

// Runs a generator's body, printing any error to stderr; returns the process exit code.
int RunGenerator(int argc, char** argv, void (*body)(const std::string& folder));
