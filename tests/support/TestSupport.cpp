/*
 * Test helpers: a uniquely named temporary folder that is deleted with its contents when the
 * object goes, whole-file reads and writes that throw on failure, and a runner that starts the
 * command-line program through the shell. The runner sends the program's output and errors to
 * files in a temporary folder of its own and reads them back.
 */
#include "support/TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace pw::test {

TempDir::TempDir() {
    std::random_device rd;
    // Tries up to 100 random names; create_directory returns false when the name already exists,
    // so a clash just moves on to the next attempt.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("pwtest-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(path_, ec);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // Creates the parent folders first, then checks the stream only after writing, so a failed
    // open or a failed write both throw.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

namespace {
// Wraps the text in single quotes for the shell, turning each ' into '\'' so that it's becomes
// 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') {
            q += "'\\''";
        } else {
            q += c;
        }
    }
    return q + "'";
}
} // namespace

CliResult RunCli(const std::vector<std::string>& args) {
    TempDir tmp;
    std::string cmd = Quote(PW_CLI);
    for (const auto& a : args) {
        cmd += " " + Quote(a);
    }
    auto outFile = tmp.path() / "out";
    auto errFile = tmp.path() / "err";
    // Input comes from /dev/null so the program cannot wait on the terminal.
    cmd += " </dev/null >" + Quote(outFile.string()) + " 2>" + Quote(errFile.string());
    int rc = std::system(cmd.c_str());
    CliResult r;
    // Gives -1 when the program did not exit normally, for example when a signal ended it.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = ReadBytes(outFile);
    r.err = ReadBytes(errFile);
    return r;
}

} // namespace pw::test
