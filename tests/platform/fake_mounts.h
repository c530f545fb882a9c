#pragma once
// A mount table that stands in for the system's while the object lives: the volumes the
// toolkit sees are the ones a test names.
#include "tests/fixtures.h"

#include <cstdlib>
#include <string>

namespace fixtures {

class FakeMountTable {
public:
    explicit FakeMountTable(const std::string& text) : file_(folder_.write("mounts", text))
    {
        ::setenv("QUAVELIN_MOUNTS", file_.c_str(), 1);
    }
    ~FakeMountTable() { ::unsetenv("QUAVELIN_MOUNTS"); }
    FakeMountTable(const FakeMountTable&) = delete;
    FakeMountTable& operator=(const FakeMountTable&) = delete;
    // Mounts and unmounts by rewriting the table.
    void rewrite(const std::string& text) const { folder_.write("mounts", text); }

private:
    TempFolder folder_;
    std::string file_;
};

} // namespace fixtures
