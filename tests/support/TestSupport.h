#pragma once
// Helpers shared by the tests: temporary folders, whole files, running the
// command line.

#include <filesystem>
#include <string>
#include <vector>

namespace pw::test {

// A fresh folder under the system's temporary folder, removed with its
// content when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The folder as text, ending with "/".
    std::string str() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs pursewright-cli with the arguments and collects its output.
CliResult RunCli(const std::vector<std::string>& args);

} // namespace pw::test
