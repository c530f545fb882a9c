#pragma once
// Files being written that are not whole yet: a copy's temporary file before it is renamed
// into place. An end of the program that cannot wait for the writing removes them, so that
// no half-written file is left behind.
#include <string>

namespace platform::inflight {

// Makes a new file from a template ending in "XXXXXX", completed in place as mkostemp
// does, and records it. Its descriptor, or -1 with errno set (ECANCELED once the program
// is ending).
int create(std::string& pathTemplate);
// The file is whole and in its place: it is no longer recorded.
void forget(const std::string& path);
// Removes the file and forgets it.
void discard(const std::string& path);
// Removes every recorded file and makes none from now on: the program is ending. Also run
// by exit().
void discardAll();

} // namespace platform::inflight
