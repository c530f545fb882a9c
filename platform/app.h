#pragma once
// The application service: title, version, program folder, command line, the end of the
// program, numbers as text, and starting another program.
#include <string>
#include <vector>

namespace platform::app {

std::string Title();        // "Quavelin"
int Major();                // 2
int Minor();                // 2
int Revision();             // 56

// The folder that holds the executable, links resolved; ends in "/" only when it is "/".
std::string Path();
// The program's arguments joined by single blanks ("/play /home/me/a.mid"), "" when none.
std::string CommandLine();

// Set once by main() from argv; tests set them to their own fixtures.
void setCommandLine(const std::vector<std::string>& arguments);
void setCommandLine(const std::string& commandLine);
void setPath(const std::string& programFolder);
void initialisePath(const char* argv0);

// Ends the program: every window is closed at once, without its Unload handling, and
// the event loop stops. Safe to call from inside any handler.
void End();
bool Ended();
void resetEnded();          // for tests that start the program again in one process

} // namespace platform::app

namespace platform {

// A whole number as text without a sign place ("56", "-3").
std::string CStr(long number);
// A whole number as text with one leading blank when it is not negative (" 56", "-3").
std::string Str(long number);

// Starts a program, found on PATH or by its path, in its own window; returns at once.
// Throws Error with the reason when it cannot be started.
void Shell(const std::string& program, const std::vector<std::string>& arguments = {});
// Whether a program of that name can be found on PATH (or is an executable path).
bool FoundOnPath(const std::string& program);

} // namespace platform
