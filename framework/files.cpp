// Files and folders: the resource folder and the files in it.
#include "framework/files.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/application.h"
#include "framework/internal.h"

namespace fs = std::filesystem;

namespace fw {

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

bool FolderItem::Exists() const {
    std::error_code ec;
    return fs::exists(fs::path(path_), ec);
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name) const {
    return std::make_shared<FolderItem>((fs::path(path_) / name).string());
}

std::shared_ptr<FolderItem> FolderItem::Parent() const {
    fs::path p = fs::path(path_);
    if (p.has_filename() == false && p.has_parent_path()) p = p.parent_path();  // "dir/"
    if (!p.has_parent_path() || p.parent_path() == p) return nullptr;
    return std::make_shared<FolderItem>(p.parent_path().string());
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(path_), ec)) return nullptr;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return nullptr;
    return std::make_shared<TextInputStream>(content.str());
}

std::string TextInputStream::ReadAll() {
    if (closed_ || pos_ >= content_.size()) return {};
    std::string rest = content_.substr(pos_);
    pos_ = content_.size();
    return rest;
}

std::shared_ptr<FolderItem> GetApplicationBundleResources() {
    const auto& tests = internal::Tests();
    if (tests.resourceFolderSet) {
        if (!tests.resourceFolder) return nullptr;
        return std::make_shared<FolderItem>(*tests.resourceFolder);
    }
    auto exe = Application::ExecutableFile();
    if (!exe) return nullptr;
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
    if (path.empty()) {
        std::error_code ec;
        path = fs::read_symlink("/proc/self/exe", ec).string();
    }
    if (path.empty()) return nullptr;
    return std::make_shared<FolderItem>(path);
}

}  // namespace fw
