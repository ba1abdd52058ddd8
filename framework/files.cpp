// Files and folders: the resource folder and the files in it.
#include "framework/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <filesystem>

#include "framework/application.h"
#include "framework/internal.h"

namespace fs = std::filesystem;

namespace fw {

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

// The error_code overload makes a failed check, such as a folder without search permission, give
// false instead of throwing.
bool FolderItem::Exists() const {
    std::error_code ec;
    return fs::exists(fs::path(path_), ec);
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name) const {
    return std::make_shared<FolderItem>((fs::path(path_) / name).string());
}

std::shared_ptr<FolderItem> FolderItem::Parent() const {
    fs::path p = fs::path(path_);
    // For "a/dir/" the filename is empty and the parent path is "a/dir", so stepping there first
    // makes the result "a" rather than "a/dir".
    if (p.has_filename() == false && p.has_parent_path()) p = p.parent_path();  // "dir/"
    // At the root "/" the parent path equals the path, and a bare name like "x" has none; both
    // give an empty result.
    if (!p.has_parent_path() || p.parent_path() == p) return nullptr;
    return std::make_shared<FolderItem>(p.parent_path().string());
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
    auto content = internal::ReadRegularFile(path_);
    if (!content) return nullptr;
    return std::make_shared<TextInputStream>(std::move(*content));
}

std::string TextInputStream::ReadAll() {
    // A closed or exhausted stream yields ""; a second ReadAll after the first therefore returns
    // "".
    if (closed_ || pos_ >= content_.size()) return {};
    std::string rest = content_.substr(pos_);
    pos_ = content_.size();
    return rest;
}

std::shared_ptr<FolderItem> GetApplicationBundleResources() {
    const auto& tests = internal::Tests();
    // A folder set by tests replaces the lookup, and setting it to nothing means the program has
    // no resource folder.
    if (tests.resourceFolderSet) {
        if (!tests.resourceFolder) return nullptr;
        return std::make_shared<FolderItem>(*tests.resourceFolder);
    }
    auto exe = Application::ExecutableFile();
    if (!exe) return nullptr;
    // Two steps up from the executable: "/usr/bin/prog" gives the prefix "/usr", so the folder
    // sought is "/usr/share/quorvane".
    auto bin = exe->Parent();
    auto prefix = bin ? bin->Parent() : nullptr;
    if (!prefix) return nullptr;
    auto folder = prefix->Child("share")->Child("quorvane");
    std::error_code ec;
    if (!fs::is_directory(fs::path(folder->Path()), ec)) return nullptr;
    return folder;
}

std::shared_ptr<FolderItem> Application::ExecutableFile() {
    std::string path;
    if (QCoreApplication::instance())
        path = internal::FromQ(QCoreApplication::applicationFilePath());
    // Without an application object, or if it gives no path, the /proc/self/exe link is read
    // instead.
    if (path.empty()) {
        std::error_code ec;
        path = fs::read_symlink("/proc/self/exe", ec).string();
    }
    if (path.empty()) return nullptr;
    return std::make_shared<FolderItem>(path);
}

namespace internal {

std::optional<std::string> ReadRegularFile(const std::string& path) {
    // Opened without waiting, as a named pipe would wait for a writer; then the
    // opened file itself is checked, whatever the path names by now.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        content.emplace();
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                content->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                content.reset();
                break;
            }
        }
    }
    ::close(fd);
    return content;
}

}  // namespace internal
}  // namespace fw
