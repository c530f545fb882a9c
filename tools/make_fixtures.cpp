// Writes the media fixtures into the folder named on the command line (made if needed).
#include "tools/fixture_set.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_fixtures FOLDER\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        fixture_set::write(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "make_fixtures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
