// Files and folders: the resource folder and the files in it.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fw {

class Sound;
class Picture;
class TextInputStream;

// A file or folder by its path. The item need not exist: opening a missing or
// unreadable file gives nothing, never a crash.
class FolderItem {
  public:
    explicit FolderItem(std::string path);

    const std::string& Path() const { return path_; }
    bool Exists() const;

    // The item of that name inside this folder (it need not exist).
    std::shared_ptr<FolderItem> Child(const std::string& name) const;
    // The folder that holds this item; empty at the root.
    std::shared_ptr<FolderItem> Parent() const;

    // The file decoded as a sound, a picture or a UTF-8 text stream; empty when the
    // file is missing or cannot be read as that. Pictures are decoded by content,
    // whatever the file's extension.
    std::shared_ptr<Sound> OpenAsSound() const;
    std::shared_ptr<Picture> OpenAsPicture() const;
    std::shared_ptr<TextInputStream> OpenAsTextFile() const;

  private:
    std::string path_;
};

class TextInputStream {
  public:
    explicit TextInputStream(std::string content) : content_(std::move(content)) {}
    // The whole rest of the stream as one text.
    std::string ReadAll();
    void Close() { closed_ = true; }

  private:
    std::string content_;
    std::size_t pos_ = 0;
    bool closed_ = false;
};

// The folder with the program's sounds, pictures and help texts: share/quorvane
// beside the executable's bin folder. Empty when there is none.
std::shared_ptr<FolderItem> GetApplicationBundleResources();

namespace internal {

// The whole content of a regular file, for the framework's loaders; nothing when
// the path is missing, unreadable or not a regular file (a folder, a named pipe, a
// device). Never waits for a writer.
std::optional<std::string> ReadRegularFile(const std::string& path);

}  // namespace internal
}  // namespace fw
