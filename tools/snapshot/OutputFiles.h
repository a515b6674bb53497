// The snapshot tool's files, written so that a file either arrives whole or
// not at all: each is written beside its name and moved there once every
// byte is written. A name that is no regular file (a device such as
// /dev/null, a pipe) is written directly, and any failed write is reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Why no file can be written at path (it names a directory, its directory is
// missing or not writable, the file is not writable), or empty when one can.
std::string WhyNotWritable(const std::string& path);

class OutputFiles {
public:
    OutputFiles() = default;
    // Removes the files written and not yet moved into place.
    ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Writes bytes for the file path, beside it until Commit. False, with
    // "cannot write 'path': reason" in error, when a step fails.
    bool Write(const std::string& path, std::string_view bytes, std::string& error);
    // Moves every file written since the last Commit to its name. False, with
    // the reason in error, when one cannot be moved (the rest are removed).
    bool Commit(std::string& error);

private:
    struct Pending {
        std::string temporary;  // beside the file
        std::string target;     // where the name leads
        std::string path;       // the name as given
    };
    std::vector<Pending> pending;
};
