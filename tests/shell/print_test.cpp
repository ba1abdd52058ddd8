// Printing the results, through the framework's PDF printer: the award sheet after
// a perfect round, the paginated report after a round with misses, and cancelled
// dialogs. The PDF is read back with the poppler tools.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/media.h"
#include "shell/links.h"
#include "shell_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The standard output of a shell command.
std::string Run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), n);
    return out;
}

int PageCount(const fs::path& pdf) {
    std::istringstream info(Run("pdfinfo '" + pdf.string() + "'"));
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    }
    return 0;
}

// The text of one page, or of all pages when page is 0.
std::string PageText(const fs::path& pdf, int page = 0) {
    std::string range =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Run("pdftotext" + range + " '" + pdf.string() + "' -");
}

// The pages that carry pictures, one entry per picture.
std::vector<int> PicturePages(const fs::path& pdf) {
    std::vector<int> pages;
    std::istringstream list(Run("pdfimages -list '" + pdf.string() + "'"));
    std::string line;
    std::getline(list, line);  // the heading
    std::getline(list, line);  // the rule
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        int page = 0, num = 0;
        std::string type;
        if (fields >> page >> num >> type && type == "image") pages.push_back(page);
    }
    return pages;
}

// A text with the letters that the printout joins in one ligature ("ff", "fi",
// "fl") spelt out.
std::string Unligated(std::string text) {
    const std::array<std::array<const char*, 2>, 3> ligatures = {
        {{"\xEF\xAC\x80", "ff"}, {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}}};
    for (const auto& [ligature, letters] : ligatures) {
        for (std::size_t at; (at = text.find(ligature)) != std::string::npos;)
            text.replace(at, 3, letters);
    }
    return text;
}

// A text without its blanks and line endings, ligatures spelt out.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\f') out += c;
    return Unligated(out);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The value of the attribute `name` in a line of pdftotext's box listing or of
// pdftohtml's XML.
double Attribute(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(" " + name + "=\"");
    return at == std::string::npos ? 0.0 : std::stod(line.substr(at + name.size() + 3));
}

// How far the text of the first page reaches: the left edge of its leftmost word
// and the right edge of its rightmost one, in points from the paper's left edge,
// and the paper's width.
struct TextSpan {
    double paperWidth = 0;
    double left = 1e9;
    double right = 0;
};
TextSpan SpanOfText(const fs::path& pdf) {
    TextSpan span;
    std::istringstream boxes(Run("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' -"));
    for (std::string line; std::getline(boxes, line);) {
        if (Contains(line, "<page ")) span.paperWidth = Attribute(line, "width");
        if (!Contains(line, "<word ")) continue;
        span.left = std::min(span.left, Attribute(line, "xMin"));
        span.right = std::max(span.right, Attribute(line, "xMax"));
    }
    return span;
}

// A rectangle on a page, in points from the paper's top-left corner.
struct Box {
    double top = 0;
    double bottom = 0;
    std::string word;  // for a word, the word
    double left = 0;
    double right = 0;
    int page = 1;
};

// The words of the first `pages` pages, and the paper's height (and width).
std::vector<Box> WordBoxes(const fs::path& pdf, double* paperHeight, double* paperWidth = nullptr,
                           int pages = 1) {
    std::vector<Box> words;
    std::istringstream boxes(
        Run("pdftotext -f 1 -l " + std::to_string(pages) + " -bbox '" + pdf.string() + "' -"));
    int page = 0;
    for (std::string line; std::getline(boxes, line);) {
        if (Contains(line, "<page ")) {
            ++page;
            *paperHeight = Attribute(line, "height");
            if (paperWidth) *paperWidth = Attribute(line, "width");
        }
        if (!Contains(line, "<word ")) continue;
        const std::size_t start = line.find('>') + 1;
        words.push_back({Attribute(line, "yMin"), Attribute(line, "yMax"),
                         line.substr(start, line.find("</word>") - start), Attribute(line, "xMin"),
                         Attribute(line, "xMax"), page});
    }
    return words;
}

// The pictures of the first page in the order drawn, read with pdftohtml into
// `folder`, at its largest zoom: to a third of a point.
std::vector<Box> PictureBoxes(const fs::path& pdf, const fs::path& folder) {
    constexpr int kZoom = 3;
    const fs::path prefix = folder / "pictures";
    Run("pdftohtml -q -xml -f 1 -l 1 -zoom " + std::to_string(kZoom) + " '" + pdf.string() + "' '" +
        prefix.string() + "'");
    std::vector<Box> pictures;
    std::ifstream xml(prefix.string() + ".xml");
    for (std::string line; std::getline(xml, line);) {
        if (!Contains(line, "<image ")) continue;
        const double top = Attribute(line, "top") / kZoom;
        const double left = Attribute(line, "left") / kZoom;
        pictures.push_back({top, top + Attribute(line, "height") / kZoom, "", left,
                            left + Attribute(line, "width") / kZoom});
    }
    return pictures;
}

// The printable area of the first page, in points from the paper's top-left corner.
struct Area {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Whether a box lies within the area, to half a point.
bool Within(const Box& box, const Area& area) {
    return box.left >= area.left - 0.5 && box.top >= area.top - 0.5 &&
           box.right <= area.right + 0.5 && box.bottom <= area.bottom + 0.5;
}

// A paper chosen in the printer dialog, and whether a printout fits on it as it is.
struct PaperCase {
    const char* what;
    fw::testing::Paper paper;
    bool landscape;
    bool fits;
};

// The first page of a printout whose first picture is the logo, drawn at 50, 100
// from the printable area's top-left corner: its pictures and words, the scale of
// the logo, and the printable area that the logo shows on paper whose margins are
// alike.
struct LogoPage {
    std::vector<Box> pictures;
    std::vector<Box> words;
    double scale = 0;
    Area area;
};
LogoPage ReadLogoPage(const fs::path& pdf, const fs::path& folder) {
    LogoPage page;
    double paperWidth = 0, paperHeight = 0;
    page.words = WordBoxes(pdf, &paperHeight, &paperWidth);
    page.pictures = PictureBoxes(pdf, folder);
    if (page.pictures.empty()) return page;
    const Box& logo = page.pictures[0];
    page.scale = (logo.right - logo.left) / quorvaneLogo()->Width();
    const double margin = logo.left - 50 * page.scale;
    page.area = {margin, margin, paperWidth - margin, paperHeight - margin};
    return page;
}

// The logo at its own size where the printout fits the paper, and smaller where
// it does not, its shape and place kept, within the printable area.
void ExpectLogo(const LogoPage& page, bool fits) {
    ASSERT_FALSE(page.pictures.empty());
    const Box& logo = page.pictures[0];
    if (fits) {
        EXPECT_NEAR(page.scale, 1, 0.002);
    } else {
        EXPECT_LT(page.scale, 0.95);
    }
    EXPECT_NEAR(logo.bottom - logo.top, quorvaneLogo()->Height() * page.scale, 0.5);
    EXPECT_NEAR(logo.top - 100 * page.scale, page.area.top, 0.5);
    EXPECT_TRUE(Within(logo, page.area));
}

// A missed problem as the quiz logs it: text, blank, guidance word, two CRs.
std::string Miss(int k, int sentences) {
    std::string text = "Problem " + std::to_string(k) + ":";
    for (int i = 0; i < sentences; ++i) {
        text +=
            " Jamie bought a box of crayons for $1.25 and a notebook for $2.40, then paid "
            "with a five dollar bill.";
    }
    return text + " add then subtract" + fw::Chr(13) + fw::Chr(13);
}

class PrintTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        folder_ = test_support::MakeTempFolder("print");
        pdf_ = folder_ / "printout.pdf";
    }
    void TearDown() override {
        ShellTest::TearDown();
        fs::remove_all(folder_);
    }

    // The results window of a round with this score and these misses.
    std::shared_ptr<wResults> Results(int score, int total, const std::string& missed, int mode = 1,
                                      bool tips = true) {
        mGLobals::iScore = score;
        mGLobals::iTotalQuestions = total;
        mGLobals::sWrongAnswerList = missed;
        mGLobals::iDifficultyIs = mode;
        mGLobals::bTips = tips;
        return wResults::Instance();
    }

    void Answer(bool pageSetup = true, bool printer = true, int first = 1, int last = 9999,
                fw::testing::Paper paper = fw::testing::Paper::Unchosen, bool landscape = false,
                std::optional<double> marginMm = std::nullopt) {
        fw::testing::AnswerPrintDialogs({.acceptPageSetup = pageSetup,
                                         .acceptPrinter = printer,
                                         .pdfPath = pdf_.string(),
                                         .firstPage = first,
                                         .lastPage = last,
                                         .paper = paper,
                                         .landscape = landscape,
                                         .marginMm = marginMm});
    }

    fs::path folder_;
    fs::path pdf_;
};

using Dialogs = std::vector<std::string>;
using Messages = std::vector<std::string>;

// What the program says where the margins leave no room to print on.
const std::string kNoRoom =
    "The margins leave no room to print on the page. Choose smaller margins or a larger paper, "
    "then print again.";

TEST_F(PrintTest, APerfectRoundPrintsTheAwardSheetOnOnePage) {
    auto results = Results(5, 5, "");
    fw::testing::TypeText(results->EditField1(), "Jordan Lee");
    Answer(/*pageSetup=*/false);  // never asked: the award sheet has no page setup
    fw::testing::Click(results->PushButton1());

    EXPECT_EQ(fw::testing::PrintDialogsShown(), Dialogs{"printer"});
    ASSERT_TRUE(fs::exists(pdf_));
    EXPECT_EQ(PageCount(pdf_), 1);
    EXPECT_EQ(PicturePages(pdf_), (std::vector<int>{1, 1}));  // the logo and the star

    const std::string text = PageText(pdf_);
    EXPECT_EQ(FirstLine(text), "Jordan Lee");
    EXPECT_TRUE(Contains(text, "You scored 5 out of 5 questions."));
    EXPECT_TRUE(Contains(text, "Addition and Subtraction"));
    const std::string date = results->StaticText4().Text();
    EXPECT_TRUE(Contains(text, date.substr(0, date.find("  "))));
    EXPECT_TRUE(Contains(text, links::kMakerWebsite));
    EXPECT_FALSE(Contains(text, "Problems missed"));
    EXPECT_FALSE(Contains(text, "Guidance"));
}

// The award sheet's header wraps within the page, 50 in from either side, so that
// a long name prints whole, in words or in one piece.
TEST_F(PrintTest, TheAwardSheetWrapsALongNameWithinThePage) {
    std::string words;
    for (int i = 0; words.size() < 200; ++i)
        words += (i % 3 == 0 ? "Bartholomew " : i % 3 == 1 ? "Featherstonehaugh " : "Montgomery ");
    words.resize(200);
    const std::vector<std::string> names = {words, std::string(200, 'w')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 20));
        fw::testing::Reset();
        auto results = Results(5, 5, "");
        fw::testing::TypeText(results->EditField1(), name);
        Answer();
        fw::testing::Click(results->PushButton1());

        ASSERT_EQ(PageCount(pdf_), 1);
        const std::string text = PageText(pdf_);
        EXPECT_TRUE(Contains(Squeezed(text), Squeezed(name)));
        EXPECT_TRUE(Contains(text, "You scored 5 out of 5 questions."));

        // The header starts 50 in from the printable area's left edge and ends at
        // least as far in from its right edge (the paper's margins are alike).
        const TextSpan span = SpanOfText(pdf_);
        ASSERT_GT(span.right, 0);
        EXPECT_LE(span.right, span.paperWidth - span.left + 0.5);
    }
}

// Whatever the name, the award sheet keeps its parts apart and on the page: the
// header above the star, the maker's address below it. A header that fits leaves
// everything where it always was; a longer one moves the star and the address
// down, as far as the page allows, and a name too long even for that is
// shortened, with an ellipsis. A name pasted on lines of its own prints on one
// line, as the field shows it.
TEST_F(PrintTest, NothingOnTheAwardSheetLiesUnderTheStarOrOffThePage) {
    auto words = [](std::size_t size) {
        std::string text;
        while (text.size() < size)
            text += "Featherstonehaugh ";
        return text.substr(0, size);
    };
    auto trimmed = [](std::string text) {  // without the blanks at its ends
        text.erase(text.find_last_not_of(' ') + 1);
        return text.erase(0, text.find_first_not_of(' '));
    };
    struct Case {
        const char* what;
        std::string name;
        bool moved;                   // the star and the address moved down
        bool whole;                   // the name printed whole
        bool pasted = false;          // pasted into the field rather than set
        const char* shown = nullptr;  // where given, the name as the field shows it
    };
    const std::vector<Case> cases = {
        {"short name", "Jordan Lee", false, true, false, "Jordan Lee"},
        {"pasted with blank lines", "Anna" + std::string(10, '\n') + "Lee", false, true, true,
         "Anna Lee"},
        {"pasted with a tab", "Ann\tLee", false, true, true, "Ann Lee"},
        {"pasted with tabs around", "\tAnn\t\tLee\t", false, true, true, " Ann Lee "},
        {"pasted with a next-line character", "Ann\xC2\x85Lee", false, true, true, "Ann Lee"},
        {"four lines", words(140), false, true},
        {"200 letters in one word", std::string(200, 'w'), true, true},
        {"600 letters", words(600), true, false},
        {"5000 letters", words(5000), true, false},
        {"5000 letters in one word", std::string(5000, 'w'), true, false},
    };
    const std::string ellipsis = "\xE2\x80\xA6";
    std::optional<double> addressGap;  // from the star's bottom to the address's top
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::testing::Reset();
        auto results = Results(5, 5, "");
        if (c.pasted) {
            fw::testing::PasteText(results->EditField1(), c.name);
        } else {
            results->EditField1().SetText(c.name);
        }
        Answer();
        fw::testing::Click(results->PushButton1());

        ASSERT_EQ(PageCount(pdf_), 1);
        const std::string text = PageText(pdf_);
        // The name is printed as the field shows it, as the header's first line;
        // the printout's text has no blanks at the ends of its lines.
        const std::string name = c.shown ? c.shown : c.name;
        if (c.shown) {
            EXPECT_EQ(results->EditField1().Text(), c.shown);
            EXPECT_EQ(FirstLine(text), trimmed(c.shown));
        }
        const std::string printed = Squeezed(text);
        EXPECT_EQ(printed.rfind(Squeezed(name).substr(0, 100), 0), 0u) << text.substr(0, 200);
        EXPECT_EQ(Contains(printed, Squeezed(name)), c.whole);
        EXPECT_EQ(Contains(text, ellipsis), !c.whole);
        EXPECT_TRUE(Contains(text, "You scored 5 out of 5 questions.\nAddition and Subtraction"));
        const std::string date = results->StaticText4().Text();
        EXPECT_TRUE(Contains(text, date.substr(0, date.find("  "))));

        // The logo, drawn 100 below the printable area's top, shows the margin,
        // which the paper has at the bottom too.
        const std::vector<Box> pictures = PictureBoxes(pdf_, folder_);
        ASSERT_EQ(pictures.size(), 2u);
        const Box& star = pictures[1];
        const double margin = pictures[0].top - 100;
        const double starMoved = star.top - pictures[0].top - 325;
        if (c.moved)
            EXPECT_GT(starMoved, 0.5);
        else
            EXPECT_NEAR(starMoved, 0, 0.5);

        double paperHeight = 0;
        int addressWords = 0;
        for (const Box& word : WordBoxes(pdf_, &paperHeight)) {
            SCOPED_TRACE(word.word);
            if (word.word == links::kMakerWebsite) {
                ++addressWords;
                // Below the star, as far from it as ever.
                if (!addressGap) addressGap = word.top - star.bottom;
                EXPECT_NEAR(word.top - star.bottom, *addressGap, 0.5);
                EXPECT_GT(*addressGap, 0);
            } else {
                EXPECT_LE(word.bottom, star.top + 0.5);
            }
            EXPECT_LE(word.bottom, paperHeight - margin);
        }
        EXPECT_EQ(addressWords, 1);
        EXPECT_LE(star.bottom, paperHeight - margin);
    }
}

// On paper too small for the award sheet, in width or in height, all of the sheet
// is drawn smaller by one factor, as large as the printable area allows; where it
// fits, it stands where it always has. A long name is wrapped and shortened on
// either. Margins that leave less than 10 mm either way print nothing, and the
// program says why.
TEST_F(PrintTest, TheAwardSheetIsDrawnWholeOnEveryPaper) {
    using fw::testing::Paper;
    struct Case {
        PaperCase paper;
        std::optional<double> marginMm;  // unset: the printer's own
        bool room = true;
    };
    const std::vector<Case> cases = {
        {{"Letter", Paper::Letter, false, true}},
        {{"A4", Paper::A4, false, true}},
        {{"A5", Paper::A5, false, false}},
        {{"A4 landscape", Paper::A4, true, false}},
        {{"Letter landscape", Paper::Letter, true, false}},
        {{"A7, 30 mm", Paper::A7, false, false}, 30},
        {{"A8, 21 mm: 10 mm wide", Paper::A8, false, false}, 21},
        {{"A10, 20 mm", Paper::A10, false, false}, 20, false},
        {{"A8, 26 mm", Paper::A8, false, false}, 26, false},
        {{"A8, 30 mm", Paper::A8, false, false}, 30, false},
    };
    std::string longName;
    while (longName.size() < 600)
        longName += "Featherstonehaugh ";
    const double starSize = pAwardStarPrint()->Width();
    ASSERT_EQ(pAwardStarPrint()->Height(), starSize);
    for (const Case& c : cases) {
        const PaperCase& paper = c.paper;
        for (const std::string& name : {std::string("Jordan Lee"), longName}) {
            SCOPED_TRACE(std::string(paper.what) + ", " + name.substr(0, 20));
            fw::testing::Reset();
            fs::remove(pdf_);
            auto results = Results(5, 5, "");
            results->EditField1().SetText(name);
            Answer(true, true, 1, 9999, paper.paper, paper.landscape, c.marginMm);
            fw::testing::Click(results->PushButton1());

            EXPECT_EQ(fw::testing::MessageBoxes(), c.room ? Messages{} : Messages{kNoRoom});
            if (!c.room) {
                EXPECT_FALSE(fs::exists(pdf_));
                continue;
            }
            ASSERT_EQ(PageCount(pdf_), 1);
            const LogoPage page = ReadLogoPage(pdf_, folder_);
            ASSERT_EQ(page.pictures.size(), 2u);
            ExpectLogo(page, paper.fits);
            // The star at the logo's scale, in its place at that scale.
            const Box& logo = page.pictures[0];
            const Box& star = page.pictures[1];
            EXPECT_NEAR(star.right - star.left, starSize * page.scale, 0.5);
            EXPECT_NEAR(star.bottom - star.top, starSize * page.scale, 0.5);
            EXPECT_NEAR(star.left, logo.left, 0.5);
            if (name.size() < 20) {
                EXPECT_NEAR(star.top - logo.top, 325 * page.scale, 0.5);
            }
            EXPECT_TRUE(Within(star, page.area));

            int addressWords = 0;
            double lowest = 0;
            for (const Box& word : page.words) {
                SCOPED_TRACE(word.word);
                EXPECT_TRUE(Within(word, page.area));
                if (word.word == links::kMakerWebsite) {
                    ++addressWords;
                    EXPECT_GT(word.top, star.bottom);
                } else {
                    EXPECT_LE(word.bottom, star.top + 0.5);
                }
                lowest = std::max(lowest, word.bottom);
            }
            EXPECT_EQ(addressWords, 1);
            // Drawn smaller only as far as it takes: it reaches the printable
            // area's right edge or its foot.
            if (!paper.fits) {
                EXPECT_LT(std::min(page.area.right - logo.right, page.area.bottom - lowest), 2.0);
            }
        }
    }
}

// The award sheet is page 1: a range without it prints nothing and says nothing.
TEST_F(PrintTest, TheAwardSheetPrintsOnlyInARangeThatHoldsItsPage) {
    struct Case {
        int first;
        int last;
        bool prints;
    };
    const std::vector<Case> cases = {{1, 1, true}, {1, 3, true}, {2, 2, false}, {2, 9999, false}};
    auto results = Results(5, 5, "");
    for (const Case& c : cases) {
        SCOPED_TRACE("pages " + std::to_string(c.first) + " to " + std::to_string(c.last));
        fs::remove(pdf_);
        Answer(true, true, c.first, c.last);
        fw::testing::Click(results->PushButton1());
        EXPECT_EQ(fw::testing::PrintDialogsShown(), Dialogs{"printer"});
        EXPECT_EQ(fs::exists(pdf_), c.prints);
        if (c.prints) {
            EXPECT_EQ(PageCount(pdf_), 1);
        }
        EXPECT_TRUE(fw::testing::MessageBoxes().empty());
    }
}

TEST_F(PrintTest, ARoundWithMissesPrintsTheHeaderAndTheListOnAsManyPagesAsItNeeds) {
    std::string missed;
    for (int k = 1; k <= 25; ++k)
        missed += Miss(k, 3);
    auto results = Results(0, 25, missed, 3);
    fw::testing::TypeText(results->EditField1(), "Jordan Lee");
    Answer();
    fw::testing::Click(results->PushButton1());

    EXPECT_EQ(fw::testing::PrintDialogsShown(), (Dialogs{"page setup", "printer"}));
    // The buffer holds exactly the header and the list, and is disabled again.
    const std::string eol = fw::EndOfLine();
    EXPECT_EQ(results->EditField3().Text(), "Jordan Lee" + eol + eol +
                                                "You scored 0 out of 25 questions." + eol + "ALL" +
                                                eol + results->StaticText4().Text() + eol + eol +
                                                "Problems missed:" + eol + eol + missed);
    EXPECT_FALSE(results->EditField3().Enabled());

    ASSERT_TRUE(fs::exists(pdf_));
    const int pages = PageCount(pdf_);
    EXPECT_GE(pages, 3);
    EXPECT_EQ(PicturePages(pdf_), std::vector<int>{1});  // the logo, on the first page only
    EXPECT_EQ(FirstLine(PageText(pdf_, 1)), "Jordan Lee");
    EXPECT_TRUE(Contains(PageText(pdf_, 1), "Problems missed:"));
    EXPECT_TRUE(Contains(PageText(pdf_, pages), "Problem 25:"));  // no page after the text
    for (int page = 1; page <= pages; ++page) {
        EXPECT_TRUE(Contains(PageText(pdf_, page), "Problem")) << "page " << page;
    }

    // Every miss, in the order of the round; nothing of the window's report.
    const std::string text = PageText(pdf_);
    std::size_t at = 0;
    for (int k = 1; k <= 25; ++k) {
        std::size_t found = text.find("Problem " + std::to_string(k) + ":", at);
        ASSERT_NE(found, std::string::npos) << "problem " << k;
        at = found;
    }
    EXPECT_FALSE(Contains(text, "Problems missed this round"));
    EXPECT_FALSE(Contains(text, "----------"));
    EXPECT_FALSE(Contains(text, "Review questions"));
    EXPECT_FALSE(Contains(text, "Guidance"));
}

TEST_F(PrintTest, AShortListFitsOnOnePage) {
    auto results = Results(8, 10, Miss(1, 1) + Miss(2, 1));
    Answer();
    fw::testing::Click(results->PushButton1());

    ASSERT_TRUE(fs::exists(pdf_));
    EXPECT_EQ(PageCount(pdf_), 1);
    const std::string text = PageText(pdf_);
    EXPECT_TRUE(Contains(text, "You scored 8 out of 10 questions."));
    EXPECT_TRUE(Contains(text, "Problem 2:"));
}

TEST_F(PrintTest, ACancelledDialogPrintsNothing) {
    struct Case {
        const char* name;
        int score;
        bool pageSetup;
        bool printer;
        Dialogs shown;
    };
    const std::vector<Case> cases = {
        {"award sheet, printer cancelled", 10, true, false, {"printer"}},
        {"report, page setup cancelled", 9, false, true, {"page setup"}},
        {"report, printer cancelled", 9, true, false, {"page setup", "printer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::testing::Reset();
        auto results = Results(c.score, 10, c.score == 10 ? "" : Miss(1, 1));
        Answer(c.pageSetup, c.printer);
        fw::testing::Click(results->PushButton1());
        EXPECT_EQ(fw::testing::PrintDialogsShown(), c.shown);
        EXPECT_FALSE(fs::exists(pdf_));
        EXPECT_FALSE(results->EditField3().Enabled());
        EXPECT_FALSE(results->IsClosed());
    }
}

TEST_F(PrintTest, EachPrintTakesTheNameAsItIsThen) {
    auto results = Results(5, 5, "");
    Answer();
    fw::testing::Click(results->PushButton1());
    ASSERT_TRUE(fs::exists(pdf_));
    EXPECT_EQ(FirstLine(PageText(pdf_)), "You scored 5 out of 5 questions.");  // no name

    fw::testing::TypeText(results->EditField1(), "Robin");
    fw::testing::Click(results->PushButton1());
    EXPECT_EQ(FirstLine(PageText(pdf_)), "Robin");
}

// A range prints its pages exactly as they stand in the printout of all pages:
// the text laid out from page 1 on, each page with its own content and number;
// also where page 1 holds the logo alone, on paper too short for a line below it,
// and where the paper is so small that the text is drawn smaller.
TEST_F(PrintTest, APageRangePrintsItsPagesAsTheyStandInTheWholePrintout) {
    std::string missed;
    for (int k = 1; k <= 7; ++k)
        missed += Miss(k, 3);
    auto results = Results(0, 7, missed);
    fw::testing::TypeText(results->EditField1(), "Jordan Lee");
    Answer();
    fw::testing::Click(results->PushButton1());  // fills the buffer with the report
    ASSERT_EQ(PageCount(pdf_), 2);

    struct Printout {
        const char* what;
        fw::testing::Paper paper;
        bool landscape;
        std::optional<double> marginMm;
        std::string text;  // put in the buffer; empty: the report as it is
    };
    const std::string eol = fw::EndOfLine();
    const std::vector<Printout> printouts = {
        {"the report", fw::testing::Paper::Unchosen, false, {}, ""},
        {"logo alone on page 1", fw::testing::Paper::A4, true, 70,
         "Jordan Lee" + eol + eol + "Problem 7: add then subtract"},
        {"text drawn smaller", fw::testing::Paper::A7, false, 12.7,
         "Jordan Lee" + eol + eol + "Problem 7: add then subtract"},
    };
    struct Case {
        int first;
        int last;
        int page;  // the page of the whole printout that the range holds
    };
    const std::vector<Case> cases = {{1, 1, 1}, {2, 2, 2}, {2, 9999, 2}};
    for (const Printout& printout : printouts) {
        if (!printout.text.empty()) results->EditField3().SetText(printout.text);
        auto answer = [&](int first, int last) {
            Answer(true, true, first, last, printout.paper, printout.landscape, printout.marginMm);
        };
        for (bool footer : {false, true}) {
            answer(1, 9999);
            results->EditField3().print(footer);
            ASSERT_EQ(PageCount(pdf_), 2);
            const std::vector<std::string> whole = {PageText(pdf_, 1), PageText(pdf_, 2)};
            ASSERT_TRUE(Contains(whole[1], "Problem 7:"));

            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(printout.what) + ", pages " + std::to_string(c.first) +
                             " to " + std::to_string(c.last) + (footer ? ", footer" : ""));
                answer(c.first, c.last);
                results->EditField3().print(footer);
                EXPECT_EQ(PageCount(pdf_), 1);
                EXPECT_EQ(PageText(pdf_), whole[static_cast<std::size_t>(c.page - 1)]);
                EXPECT_EQ(Contains(PageText(pdf_), "Page: " + std::to_string(c.page)), footer);
                EXPECT_EQ(PicturePages(pdf_),
                          c.page == 1 ? std::vector<int>{1} : std::vector<int>{});
            }
        }
    }
}

// A range that starts after the last page prints nothing and says nothing, as an
// empty range in the print dialog would.
TEST_F(PrintTest, ARangeAfterTheLastPagePrintsNothing) {
    std::string missed;
    for (int k = 1; k <= 7; ++k)
        missed += Miss(k, 3);
    auto results = Results(0, 7, missed);
    Answer();
    fw::testing::Click(results->PushButton1());
    ASSERT_EQ(PageCount(pdf_), 2);

    const std::vector<std::array<int, 2>> ranges = {{3, 3}, {3, 9999}, {5, 6}};
    for (const auto& [first, last] : ranges) {
        SCOPED_TRACE("pages " + std::to_string(first) + " to " + std::to_string(last));
        fs::remove(pdf_);
        Answer(true, true, first, last);
        fw::testing::Click(results->PushButton1());
        EXPECT_EQ(fw::testing::PrintDialogsShown(), (Dialogs{"page setup", "printer"}));
        EXPECT_FALSE(fs::exists(pdf_));
        EXPECT_TRUE(fw::testing::MessageBoxes().empty());
        EXPECT_FALSE(results->EditField3().Enabled());
    }
}

// Blank lines after the last line of the report start no page of their own: a
// report whose last line ends at the foot of a page ends with that page, with or
// without page numbers, and a range of the pages after it prints nothing. Before
// more text they take their room as ever.
TEST_F(PrintTest, BlankLinesAtTheEndOfTheReportStartNoPage) {
    auto results = Results(0, 5, "");
    const std::string cr = fw::Chr(13);
    std::string lines;
    for (int k = 1; k <= 200; ++k)
        lines += "Line " + std::to_string(k) + cr;
    results->EditField3().SetText(lines);
    Answer(true, true, 1, 9999, fw::testing::Paper::Letter);
    results->EditField3().print(false);
    ASSERT_GE(PageCount(pdf_), 2);

    // The lines that fill the first page, then blank lines.
    std::istringstream firstPage(PageText(pdf_, 1));
    std::string last;
    for (std::string line; std::getline(firstPage, line);)
        if (line.rfind("Line ", 0) == 0) last = line;
    ASSERT_FALSE(last.empty());
    const std::string full = lines.substr(0, lines.find(last + cr) + last.size()) + cr + cr + cr;

    for (bool footer : {false, true}) {
        SCOPED_TRACE(footer ? "footer" : "no footer");
        results->EditField3().SetText(full);
        Answer(true, true, 1, 9999, fw::testing::Paper::Letter);
        results->EditField3().print(footer);
        EXPECT_EQ(PageCount(pdf_), 1);
        EXPECT_TRUE(Contains(PageText(pdf_, 1), last));

        fs::remove(pdf_);
        Answer(true, true, 2, 9999, fw::testing::Paper::Letter);
        results->EditField3().print(footer);
        EXPECT_FALSE(fs::exists(pdf_));

        results->EditField3().SetText(full + "More");
        Answer(true, true, 1, 9999, fw::testing::Paper::Letter);
        results->EditField3().print(footer);
        EXPECT_EQ(PageCount(pdf_), 2);
        EXPECT_EQ(Squeezed(PageText(pdf_, 2)), footer ? "MorePage:2" : "More");
    }
}

// Where the paper is too small for the report's logo, the logo is drawn smaller,
// its shape kept, to the printable area's right edge or its foot. The text stays
// where it is wherever its first line fits on the page there; on paper too short
// for that it moves up to just below the logo, and where not even one line fits there, it
// begins on page 2, page 1 holding the logo alone. The text stands 65 in from the
// printable area's sides, less on small paper, where its column keeps 60 % of the
// area's width, and is drawn smaller only where even that leaves it too little
// room. The report prints whole, no word that fits on a line is broken, every page
// holds some of it, and all of it lies within the printable area. Margins that
// leave less than 10 mm either way print nothing, and the program says why.
TEST_F(PrintTest, TheReportKeepsToThePrintableAreaOfEveryPaper) {
    using fw::testing::Paper;
    // Where the text begins; nowhere where the margins leave no room to print on.
    enum class Start { AsEver, BelowTheLogo, OnPage2, Nowhere };
    struct Case {
        PaperCase paper;
        std::optional<double> marginMm;  // unset: the printer's own
        Start start;
        bool onePage;
        int misses = 1;
        int mostPages = 0;  // where above 0, the most pages the report may take
    };
    const std::vector<Case> cases = {
        {{"Letter", Paper::Letter, false, true}, {}, Start::AsEver, true},
        {{"A4", Paper::A4, false, true}, {}, Start::AsEver, true},
        {{"A5", Paper::A5, false, false}, {}, Start::AsEver, true},
        {{"A4 landscape", Paper::A4, true, true}, {}, Start::AsEver, true},
        {{"A5 landscape, 30 mm", Paper::A5, true, false}, 30, Start::AsEver, false},
        {{"A6 landscape, 12.7 mm", Paper::A6, true, false}, 12.7, Start::BelowTheLogo, false},
        {{"A6 landscape, 20 mm", Paper::A6, true, false}, 20, Start::BelowTheLogo, false},
        {{"A7 landscape", Paper::A7, true, false}, {}, Start::BelowTheLogo, false},
        {{"A4 landscape, 70 mm", Paper::A4, true, false}, 70, Start::OnPage2, false},
        {{"A6, 20 mm", Paper::A6, false, false}, 20, Start::AsEver, false, 5, 6},
        {{"A6 landscape, 30 mm", Paper::A6, true, false}, 30, Start::OnPage2, false, 5},
        {{"A7, 12.7 mm", Paper::A7, false, false}, 12.7, Start::AsEver, false, 5},
        {{"A7 landscape, 30 mm", Paper::A7, true, false}, 30, Start::OnPage2, false, 5},
        {{"A7, 30 mm", Paper::A7, false, false}, 30, Start::BelowTheLogo, false, 5},
        {{"A8, 21 mm: 10 mm wide", Paper::A8, false, false}, 21, Start::BelowTheLogo, false, 5},
        {{"A10, 20 mm", Paper::A10, false, false}, 20, Start::Nowhere, false, 5},
        {{"A8, 26 mm", Paper::A8, false, false}, 26, Start::Nowhere, false, 5},
        {{"A8, 30 mm", Paper::A8, false, false}, 30, Start::Nowhere, false, 5},
    };
    std::optional<double> nameTop;  // from the printable area's top
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.what);
        fw::testing::Reset();
        std::string missed;
        for (int k = 1; k <= c.misses; ++k)
            missed += Miss(k, 1);
        auto results = Results(4, 5, missed);
        results->EditField1().SetText("Jordan Lee");
        fs::remove(pdf_);
        Answer(true, true, 1, 9999, c.paper.paper, c.paper.landscape, c.marginMm);
        fw::testing::Click(results->PushButton1());

        const bool room = c.start != Start::Nowhere;
        EXPECT_EQ(fw::testing::MessageBoxes(), room ? Messages{} : Messages{kNoRoom});
        if (!room) {
            EXPECT_FALSE(fs::exists(pdf_));
            continue;
        }
        const int pages = PageCount(pdf_);
        if (c.onePage) {
            EXPECT_EQ(pages, 1);
        } else {
            EXPECT_GT(pages, 1);
        }
        if (c.mostPages > 0) {
            EXPECT_LE(pages, c.mostPages);
        }
        const LogoPage page = ReadLogoPage(pdf_, folder_);
        ASSERT_EQ(page.pictures.size(), 1u);
        ExpectLogo(page, c.paper.fits);
        const Box& logo = page.pictures[0];
        if (!c.paper.fits) {
            EXPECT_LT(std::min(page.area.right - logo.right, page.area.bottom - logo.bottom), 1.0);
        }
        EXPECT_EQ(PicturePages(pdf_), std::vector<int>{1});

        double paperHeight = 0;
        const std::vector<Box> words = WordBoxes(pdf_, &paperHeight, nullptr, pages);
        ASSERT_FALSE(words.empty());
        const Box& name = words[0];
        EXPECT_EQ(name.word, "Jordan");
        EXPECT_EQ(name.page, c.start == Start::OnPage2 ? 2 : 1);
        const double areaWidth = page.area.right - page.area.left;
        const double indent = std::min(65.0, 0.2 * areaWidth);
        EXPECT_NEAR(name.left - page.area.left, indent, 1.0);
        if (c.start == Start::AsEver) {
            if (!nameTop) nameTop = name.top - page.area.top;
            EXPECT_NEAR(name.top - page.area.top, *nameTop, 0.5);
        } else if (c.start == Start::BelowTheLogo) {
            EXPECT_NEAR(name.top - logo.bottom, 15.5, 1.0);
        }

        EXPECT_TRUE(Contains(Squeezed(PageText(pdf_)), Squeezed(results->EditField3().Text())));
        std::set<std::string> textWords;
        {
            std::string text = results->EditField3().Text();
            std::replace(text.begin(), text.end(), '\r', ' ');
            std::istringstream split(text);
            for (std::string word; split >> word;)
                textWords.insert(word);
        }
        std::vector<bool> holdsSome(static_cast<std::size_t>(pages) + 1, false);
        holdsSome[1] = true;                       // the logo
        double columnLeft = 1e9, columnRight = 0;  // of the text on the pages after the first
        std::string outside, broken;               // the words that are, each on its page
        for (const Box& word : words) {
            const std::string where = " " + word.word + " (page " + std::to_string(word.page) + ")";
            if (!Within(word, page.area)) outside += where;
            // Every word of this report fits on a line: none is broken.
            if (textWords.count(Unligated(word.word)) == 0) broken += where;
            holdsSome[static_cast<std::size_t>(word.page)] = true;
            if (word.page > 1) {
                columnLeft = std::min(columnLeft, word.left);
                columnRight = std::max(columnRight, word.right);
            }
        }
        EXPECT_EQ(outside.substr(0, 200), "");
        EXPECT_EQ(broken.substr(0, 200), "");
        for (int n = 1; n <= pages; ++n) {
            EXPECT_TRUE(holdsSome[static_cast<std::size_t>(n)]) << "page " << n;
        }
        // After the first page the text takes its column, 60 % of the width at
        // least, less the ragged right edge of its lines.
        if (pages > 1) {
            EXPECT_NEAR(columnLeft - page.area.left, indent, 1.0);
            EXPECT_LE(columnRight, page.area.right - indent + 1.0);
            EXPECT_GE(columnRight - columnLeft, 0.5 * areaWidth);
        }
    }
}

TEST_F(PrintTest, TheFooterNumbersThePagesWithTheDialogsPageNumbers) {
    std::string missed;
    for (int k = 1; k <= 25; ++k)
        missed += Miss(k, 3);
    auto results = Results(0, 25, "");
    results->EditField3().SetText(missed);
    Answer();
    results->EditField3().print(true);

    ASSERT_TRUE(fs::exists(pdf_));
    const int pages = PageCount(pdf_);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        EXPECT_TRUE(Contains(PageText(pdf_, page), "Page: " + std::to_string(page)))
            << "page " << page;
    }
}

// Without the sound files (and pictures) printing still goes ahead.
TEST_F(PrintTest, AMissingSoundDoesNotStopPrinting) {
    fw::testing::SetResourceFolder(folder_.string());  // holds no resources
    resources_testing::ForgetAll();
    auto results = Results(3, 5, Miss(1, 1) + Miss(2, 1));
    Answer();
    fw::testing::Click(results->PushButton1());

    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
    ASSERT_TRUE(fs::exists(pdf_));
    EXPECT_EQ(PageCount(pdf_), 1);
    EXPECT_TRUE(PicturePages(pdf_).empty());
    EXPECT_TRUE(Contains(PageText(pdf_), "Problem 2:"));
}

}  // namespace
