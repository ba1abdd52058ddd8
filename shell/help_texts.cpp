// The help texts, each read once from its file in the resource folder.
#include "shell/help_texts.h"

#include <memory>

#include "framework/files.h"

namespace {

// One help text: its file, and the text read from it on first use.
class HelpText {
  public:
    explicit HelpText(const char* fileName) : fileName_(fileName) {}

    const std::string& Text() {
        if (!loaded_) {
            // Set before the attempt, so that a failed read is not tried again.
            loaded_ = true;
            Read();
        }
        return permaText_;
    }

    // Drops the text; the file is not read again.
    void Release() { permaText_.clear(); }

    void Forget() {
        Release();
        loaded_ = false;
    }

  private:
    void Read() {
        std::shared_ptr<fw::FolderItem> folder = fw::GetApplicationBundleResources();
        if (!folder) return;
        std::shared_ptr<fw::FolderItem> file = folder->Child(fileName_);
        if (!file) return;
        std::shared_ptr<fw::TextInputStream> stream = file->OpenAsTextFile();
        if (!stream) return;
        permaText_ = stream->ReadAll();
        stream->Close();
    }

    const char* fileName_;
    std::string permaText_;
    bool loaded_ = false;
};

HelpText gReadMeFirst0("ReadMeFirst0.txt");
HelpText gReadMeFirst7("ReadMeFirst7.txt");
HelpText gReadMeFirstMac1("ReadMeFirstMac1.txt");
HelpText gReadMeFirstMac2("ReadMeFirstMac2.txt");
HelpText gReadMeFirstMac3("ReadMeFirstMac3.txt");
HelpText gReadMeFirstMac4("ReadMeFirstMac4.txt");
HelpText gReadMeFirstMac6("ReadMeFirstMac6.txt");
HelpText gReadMeFirstMac8("ReadMeFirstMac8.txt");

// Every help text, in the order they are released.
HelpText* const kAllTexts[] = {&gReadMeFirst0,    &gReadMeFirst7,    &gReadMeFirstMac1,
                               &gReadMeFirstMac2, &gReadMeFirstMac3, &gReadMeFirstMac4,
                               &gReadMeFirstMac6, &gReadMeFirstMac8};

}  // namespace

std::string ReadMeFirst0() {
    return gReadMeFirst0.Text();
}
std::string ReadMeFirst7() {
    return gReadMeFirst7.Text();
}
std::string ReadMeFirstMac1() {
    return gReadMeFirstMac1.Text();
}
std::string ReadMeFirstMac2() {
    return gReadMeFirstMac2.Text();
}
std::string ReadMeFirstMac3() {
    return gReadMeFirstMac3.Text();
}
std::string ReadMeFirstMac4() {
    return gReadMeFirstMac4.Text();
}
std::string ReadMeFirstMac6() {
    return gReadMeFirstMac6.Text();
}
std::string ReadMeFirstMac8() {
    return gReadMeFirstMac8.Text();
}

void ReleaseHelpTexts() {
    for (HelpText* text : kAllTexts)
        text->Release();
}

namespace help_texts_testing {

void ForgetAll() {
    for (HelpText* text : kAllTexts)
        text->Forget();
}

}  // namespace help_texts_testing
