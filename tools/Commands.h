#pragma once
// The commands of pillar-levels. Each takes the arguments after its name and returns the exit
// status: 0 done, 1 a bad level text, 2 unusable arguments.
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

int CheckCommand(const Arguments& args);
int StatsCommand(const Arguments& args);
int GenerateCommand(const Arguments& args);
int PlotCommand(const Arguments& args);
int LinkCommand(const Arguments& args);
int UnlinkCommand(const Arguments& args);

// Reads a level file for a command; false after telling why on standard error.
bool ReadLevelFile(const std::string& path, std::string& text);
// Prints "usage: ..." on standard error and returns 2.
int UsageError(const char* usage, const std::string& problem);
bool IsHelp(const Arguments& args);
