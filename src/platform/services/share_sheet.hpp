// The share sheet of the desktop: the shared text goes to the system
// clipboard through SDL, and the sheet says whether it got there. Every
// share is kept (headline, subject, text) for tests and the console.
#pragma once
#include <string>
#include <vector>

namespace velkaro {

struct SharedText {
    std::string headline;
    std::string subject;
    std::string text;
};

class ShareSheet {
public:
    // True when the text is on the clipboard (false without a window).
    bool share(const std::string& headline, const std::string& subject, const std::string& text);
    const std::vector<SharedText>& shared() const { return shared_; }

private:
    std::vector<SharedText> shared_;
};

ShareSheet& share_sheet();
void install_share_sheet();

}  // namespace velkaro
