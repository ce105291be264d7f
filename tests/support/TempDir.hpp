#pragma once
// A fresh temporary directory for one test, made the working directory while it lives.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testsupport {

class TempDir {
public:
    explicit TempDir(bool enter = true) {
        std::string pattern = (std::filesystem::temp_directory_path() / "nivora-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        if (enter) {
            previous_ = std::filesystem::current_path();
            std::filesystem::current_path(path_);
        }
    }
    ~TempDir() {
        std::error_code ec;
        if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace testsupport
