// Printing the results of a round: the award sheet after a perfect round, or the
// report with the missed problems, page by page.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "core/resources.h"
#include "core/round_state.h"
#include "framework/media.h"
#include "framework/printing.h"
#include "framework/runtime.h"
#include "framework/text.h"
#include "shell/edit_field_extras.h"
#include "shell/links.h"
#include "shell/results_window.h"

namespace {

// Where the printouts put their parts, in points from the top-left corner of the
// page's printable area: the left edge of the award sheet's parts and the top of
// the logo, which stands there on the report too; on the award sheet, the baseline
// of the header's first line, the top of the star and the baseline of the maker's
// address.
constexpr int kLeft = 50;
constexpr int kLogoTop = 100;
constexpr int kHeaderBaseline = 250;
constexpr int kStarTop = 425;
constexpr int kWebsiteBaseline = 715;
// The top of the report's text on page 1, below the logo at its own size, and the
// gap above it where the text moves up under a logo drawn smaller.
constexpr int kReportTextTop = 215;
constexpr int kReportTextGap = 15;
// The report's text stands this far in from the sides and the foot of the
// printable area, and from its top on the pages after the first; on small paper
// less, so that the text keeps at least this share of the area's width and height.
constexpr int kReportIndent = 65;
constexpr double kReportTextShare = 0.6;
// The least room, in units of the text, that the report's text is drawn in: a
// column of some twenty letters, and three lines, of the 14-point text that the
// results window sets in the report's buffer. Where the paper leaves less, the
// text is drawn smaller, as far as it takes.
constexpr double kReportLeastColumn = 150;
constexpr double kReportLeastBlock = 52;
// The least width and height, in millimetres, of the printable area that either
// printout is drawn on: margins that leave less print nothing.
constexpr double kLeastAreaMm = 10;

// How far a layout of fixed parts reaches, in points from the top-left corner of
// the page's printable area.
struct Extent {
    int right = 0;
    int bottom = 0;

    void Add(const std::shared_ptr<fw::Picture>& picture, int left, int top) {
        if (!picture) return;
        right = std::max(right, left + picture->Width());
        bottom = std::max(bottom, top + picture->Height());
    }

    // The one scale, for width and height alike, at which the layout lies whole
    // within the page: 1 where it fits as it is.
    double FitScale(const fw::Graphics& page) const {
        double scale = 1;
        if (right > page.Width())
            scale = std::min(scale, static_cast<double>(page.Width()) / right);
        if (bottom > page.Height())
            scale = std::min(scale, static_cast<double>(page.Height()) / bottom);
        return scale;
    }
};

// Where the report's text stands on a page whose printable area is that large,
// in points: its indents, and the scale at which the text is drawn (points to a
// unit of the text), 1 where the text has room enough at its own size.
struct ReportFrame {
    double indentX = kReportIndent;
    double indentY = kReportIndent;
    double scale = 1;

    ReportFrame(int width, int height) {
        const double share = (1 - kReportTextShare) / 2;
        indentX = std::min(indentX, width * share);
        indentY = std::min(indentY, height * share);
        // (A column or block of less than a point counts as a point, so that the
        // scale stays above 0 whatever the area.)
        scale = std::min({1.0, std::max(1.0, width - 2 * indentX) / kReportLeastColumn,
                          std::max(1.0, height - 2 * indentY) / kReportLeastBlock});
    }
    // A length or position in points as whole units of the text, rounded up or down.
    int Up(double points) const { return static_cast<int>(std::ceil(points / scale)); }
    int Down(double points) const { return static_cast<int>(std::floor(points / scale)); }
};

// The printer dialog's page surface, or empty where the user cancels or where the
// paper less its margins leaves too little room to print on; then the program
// says so, and nothing is printed.
std::shared_ptr<fw::Graphics> OpenPageWithRoom(fw::PrinterSetup* setup = nullptr) {
    std::shared_ptr<fw::Graphics> page = fw::OpenPrinterDialog(setup);
    if (page && (page->AreaWidthMm() < kLeastAreaMm || page->AreaHeightMm() < kLeastAreaMm)) {
        fw::MsgBox(
            "The margins leave no room to print on the page. Choose smaller margins or a "
            "larger paper, then print again.");
        return nullptr;
    }
    return page;
}

// The name shortened to its first `length` bytes (less any that would split a
// character, and the blanks at the cut), with an ellipsis to show the cut.
std::string ShortenedName(const std::string& name, std::size_t length) {
    while (length > 0 && length < name.size() &&
           (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;
    std::string shortened = name.substr(0, length);
    while (!shortened.empty() && shortened.back() == ' ')
        shortened.pop_back();
    return shortened + "\xE2\x80\xA6";
}

}  // namespace

void wResults::PushButton1_Action() {
    Play(AnswerSelect());

    const std::string& eol = fw::EndOfLine();
    // The header: the name as typed, the score, the practice mode and the date,
    // then the missed problems under a heading of their own.
    const std::string name = EditField1().Text();
    std::string belowName = eol + eol + StaticText1().Text() + eol + StaticText2().Text() + eol +
                            StaticText4().Text() + eol + eol;
    if (!mGLobals::sWrongAnswerList.empty()) {
        belowName += "Problems missed:" + eol + eol + mGLobals::sWrongAnswerList;
    }
    std::string text = name + belowName;

    if (mPerfectRound()) {
        // The award sheet: one page, no page setup; a page range that leaves out
        // page 1 prints nothing.
        std::shared_ptr<fw::Graphics> page = OpenPageWithRoom();
        if (!page || page->FirstPage() > 1) return;
        const std::shared_ptr<fw::Picture> logo = quorvaneLogo();
        const std::shared_ptr<fw::Picture> star = pAwardStarPrint();
        page->SetForeColor(0x000000);
        page->SetTextFont("Geneva");
        page->SetTextSize(10);
        const int websiteBottom = page->StringBottom(links::kMakerWebsite, kWebsiteBaseline);
        // A page too small for the sheet's fixed parts, where they stand unmoved,
        // takes all of the sheet drawn smaller: the layout below is in the sheet's
        // own units, in which the page is as large as it takes.
        Extent sheet{.bottom = websiteBottom};
        sheet.Add(logo, kLeft, kLogoTop);
        sheet.Add(star, kLeft, kStarTop);
        page->SetScale(sheet.FitScale(*page));
        page->DrawPicture(logo, kLeft, kLogoTop);
        const int room = std::max(0, page->Height() - websiteBottom);
        page->SetTextSize(18);
        // The header wraps within the page, as far in from the right edge as from
        // the left, so that a long name is printed whole. A header that reaches
        // below the top of the star moves the star and the maker's address down
        // with it, as far as the page has room; a name too long even for that is
        // shortened to what fits.
        const int wrapWidth = page->Width() - 2 * kLeft;
        auto bottom = [&](const std::string& header) {
            return page->StringBottom(header, kHeaderBaseline, wrapWidth);
        };
        if (bottom(text) > kStarTop + room) {
            std::size_t fits = 0, tooLong = name.size();
            while (tooLong - fits > 1) {
                const std::size_t middle = fits + (tooLong - fits) / 2;
                if (bottom(ShortenedName(name, middle) + belowName) <= kStarTop + room)
                    fits = middle;
                else
                    tooLong = middle;
            }
            text = ShortenedName(name, fits) + belowName;
        }
        const int shift = std::max(0, bottom(text) - kStarTop);
        page->DrawString(text, kLeft, kHeaderBaseline, wrapWidth);
        page->DrawPicture(star, kLeft, kStarTop + shift);
        page->SetTextSize(10);
        page->DrawString(links::kMakerWebsite, kLeft, kWebsiteBaseline + shift);
    } else {
        // The report, through the hidden print buffer.
        editFieldExtras& buffer = EditField3();
        buffer.SetEnabled(true);
        buffer.SetText(text);
        buffer.print(false);
        buffer.SetEnabled(false);
    }
}

void editFieldExtras::print(bool pageNumbers) {
    fw::PrinterSetup setup;
    if (!setup.PageSetupDialog()) return;
    std::shared_ptr<fw::Graphics> g = OpenPageWithRoom(&setup);
    if (!g) return;

    const int firstPage = g->FirstPage();
    const int lastPage = g->LastPage();
    const int width = g->Width(), height = g->Height();  // in points
    const ReportFrame frame(width, height);
    const int left = frame.Up(frame.indentX);
    std::shared_ptr<fw::StyledTextPrinter> text =
        styledTextPrinter(*g, frame.Down(width - 2 * frame.indentX));

    // The logo is drawn smaller where the page is too narrow for it, the text only
    // where the page is too small for it.
    const std::shared_ptr<fw::Picture> logo = quorvaneLogo();
    Extent logoExtent;
    logoExtent.Add(logo, kLeft, kLogoTop);
    const double logoScale = logoExtent.FitScale(*g);
    // Page 1's text stands below the logo at its own size where its first line fits
    // on the page there; on a page too short for that it moves up to just below the
    // logo as drawn, and where not even one line fits there, page 1 holds the logo
    // alone and the text begins on page 2. (Without a logo, page 1 takes a line all
    // the same, so that it is not blank.)
    const auto fitsBelow = [&](double top) { return text->NextLineFits(frame.Down(height - top)); };
    double firstTop = kReportTextTop;
    if (!fitsBelow(firstTop)) firstTop = std::ceil(logoExtent.bottom * logoScale) + kReportTextGap;
    const bool logoAlone = logo && !fitsBelow(firstTop);

    // The text is laid out from page 1 whatever the range: the pages before the
    // range are passed over undrawn, so that each page of the range holds what it
    // holds in a printout of all pages, the logo on page 1 only. From here on the
    // page is measured in units of the text.
    g->SetScale(frame.scale);
    const int bottom = frame.Down(height - frame.indentY);
    bool started = false;
    for (int n = 1; n <= lastPage; ++n) {
        if (text->Eof()) break;
        const bool holdsText = n > 1 || !logoAlone;
        const int top = frame.Up(n == 1 ? firstTop : frame.indentY);
        if (n < firstPage) {
            if (holdsText) text->SkipBlock(bottom - top);
            continue;
        }
        if (started) g->NextPage();
        started = true;
        if (n == 1) {
            g->SetScale(logoScale);
            g->DrawPicture(logo, kLeft, kLogoTop);
            g->SetScale(frame.scale);
        }
        if (holdsText) text->DrawBlock(left, top, bottom - top);
        if (pageNumbers) {
            g->SetTextFont("Geneva");
            g->SetTextSize(8);
            g->DrawString("Page: " + fw::Str(n), left, g->Height() - 5);
        }
        fw::RuntimeBackgroundTask();
    }
    // The page surface goes to the printer when `g` is released; a range that
    // starts after the last page has drawn nothing, and so prints nothing.
}
