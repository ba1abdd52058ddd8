// Printing: the dialogs answered in test mode, a printout to a PDF file checked
// with the poppler tools, and the block-by-block text printer.
#include "framework/printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/files.h"
#include "framework/media.h"
#include "framework/testing.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    pclose(pipe);
    return out;
}

int PageCount(const fs::path& pdf) {
    std::istringstream info(Output("pdfinfo '" + pdf.string() + "' 2>/dev/null"));
    std::string line;
    while (std::getline(info, line))
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return -1;
}

std::string PageText(const fs::path& pdf, int page) {
    const std::string n = std::to_string(page);
    return Output("pdftotext -f " + n + " -l " + n + " '" + pdf.string() + "' - 2>/dev/null");
}

// The bottom of the lowest word on a page, in points from the paper's top edge.
double LowestWordBottom(const fs::path& pdf, int page) {
    const std::string n = std::to_string(page);
    std::istringstream boxes(
        Output("pdftotext -bbox -f " + n + " -l " + n + " '" + pdf.string() + "' - 2>/dev/null"));
    double lowest = 0;
    for (std::string line; std::getline(boxes, line);) {
        const std::size_t at = line.find(" yMax=\"");
        if (line.find("<word ") != std::string::npos && at != std::string::npos)
            lowest = std::max(lowest, std::stod(line.substr(at + 7)));
    }
    return lowest;
}

class PrintingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::MakeTempFolder("printing");
        pdf_ = dir_ / "printout.pdf";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Answers both dialogs with OK and prints into pdf_ with the given page range.
    std::shared_ptr<fw::Graphics> OpenPrinter(int first = 1, int last = 9999) {
        fw::testing::AnswerPrintDialogs({true, true, pdf_.string(), first, last});
        return fw::OpenPrinterDialog();
    }

    fs::path dir_;
    fs::path pdf_;
};

TEST_F(PrintingTest, StringAndTextBlockSpreadOverTwoPages) {
    fw::testing::AnswerPrintDialogs({true, true, pdf_.string(), 1, 9999});
    fw::PrinterSetup setup;
    ASSERT_TRUE(setup.PageSetupDialog());
    std::shared_ptr<fw::Graphics> g = fw::OpenPrinterDialog(&setup);
    ASSERT_TRUE(g);
    EXPECT_EQ(fw::testing::PrintDialogsShown(), (Strings{"page setup", "printer"}));
    EXPECT_EQ(g->FirstPage(), 1);
    EXPECT_EQ(g->LastPage(), 9999);
    // A letter or A4 page less its margins, in points.
    EXPECT_GT(g->Width(), 500);
    EXPECT_LE(g->Width(), 595);
    EXPECT_GT(g->Height(), 700);
    EXPECT_LE(g->Height(), 842);

    g->SetTextFont("Geneva");
    g->SetTextSize(18);
    g->SetForeColor(0x000000);
    g->DrawString("Header line\nSecond line\rThird line", 50, 100);

    // Sixty short lines: more than the first page's block holds, less than two.
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "Missed problem " + std::to_string(i) + ".\r\r";
    fw::TextArea area;
    area.SetTextFont("Geneva");
    area.SetTextSize(14);
    area.SetText(text);
    std::shared_ptr<fw::StyledTextPrinter> printer = area.styledTextPrinter(*g, g->Width() - 130);
    int pages = 0;
    for (int n = g->FirstPage(); n <= g->LastPage() && !printer->Eof(); ++n) {
        const bool first = n == g->FirstPage();
        if (!first) g->NextPage();
        printer->DrawBlock(65, first ? 215 : 65, g->Height() - (first ? 280 : 130));
        ++pages;
    }
    EXPECT_EQ(pages, 2);
    g.reset();  // ends the print job

    ASSERT_TRUE(fs::exists(pdf_));
    EXPECT_EQ(PageCount(pdf_), 2);
    const std::string page1 = PageText(pdf_, 1);
    const std::string page2 = PageText(pdf_, 2);
    EXPECT_NE(page1.find("Header line\nSecond line\nThird line"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Missed problem 1."), std::string::npos) << page1;
    EXPECT_EQ(page1.find("Missed problem 30."), std::string::npos) << page1;
    EXPECT_NE(page2.find("Missed problem 30."), std::string::npos) << page2;
    EXPECT_EQ(page2.find("Missed problem 1."), std::string::npos) << page2;
}

TEST_F(PrintingTest, CancelledDialogPrintsNothing) {
    fw::testing::AnswerPrintDialogs({false, true, pdf_.string(), 1, 9999});
    fw::PrinterSetup setup;
    EXPECT_FALSE(setup.PageSetupDialog());
    EXPECT_EQ(fw::testing::PrintDialogsShown(), Strings{"page setup"});

    fw::testing::AnswerPrintDialogs({true, false, pdf_.string(), 1, 9999});
    EXPECT_FALSE(fw::OpenPrinterDialog(&setup));
    EXPECT_EQ(fw::testing::PrintDialogsShown(), Strings{"printer"});
    EXPECT_FALSE(fs::exists(pdf_));
}

// The print job starts with the first thing drawn: a surface released with nothing
// drawn on it (an empty text and an empty picture draw nothing) writes no file.
TEST_F(PrintingTest, NothingDrawnPrintsNothing) {
    std::shared_ptr<fw::Graphics> g = OpenPrinter();
    ASSERT_TRUE(g);
    EXPECT_GT(g->Width(), 500);
    EXPECT_GT(g->Height(), 700);
    g->DrawString("", 50, 100);
    g->DrawString("\n\r", 50, 100);
    g->DrawPicture(nullptr, 50, 100);
    fw::TextArea area;
    area.SetText("alpha");
    std::shared_ptr<fw::StyledTextPrinter> printer = area.styledTextPrinter(*g, 200);
    printer->SkipBlock(100);
    ASSERT_TRUE(printer->Eof());
    printer->DrawBlock(65, 65, 100);  // past the end: draws nothing
    g.reset();
    EXPECT_FALSE(fs::exists(pdf_));
}

// StringBottom says where the last line that holds text ends, as DrawString
// draws it: after breaks and wrapped lines, not after empty lines at the end.
TEST_F(PrintingTest, StringBottomIsWhereTheDrawnTextEnds) {
    struct Case {
        std::string text;
        int wrapWidth;
    };
    const std::vector<Case> cases = {
        {"Header", 0},
        {"Header\n\n", 0},
        {"Header\rScore\nMode", 0},
        {"\n\nHeader", 0},
        {"alpha beta gamma delta", 70},
        {std::string(60, 'w'), 100},
    };
    std::shared_ptr<fw::Graphics> g = OpenPrinter();
    ASSERT_TRUE(g);
    g->SetTextFont("Geneva");
    g->SetTextSize(18);
    EXPECT_EQ(g->StringBottom("", 100), 100);
    EXPECT_EQ(g->StringBottom("\n\n", 100, 70), 100);
    std::vector<int> bottoms;
    for (const Case& c : cases) {
        if (!bottoms.empty()) g->NextPage();
        g->DrawString(c.text, 50, 100, c.wrapWidth);
        bottoms.push_back(g->StringBottom(c.text, 100, c.wrapWidth));
    }
    g.reset();

    ASSERT_EQ(PageCount(pdf_), static_cast<int>(cases.size()));
    // The printable area's top margin, and StringBottom's rounding up, put every
    // drawn bottom the same distance (less than a point apart) from the measured one.
    const double offset = LowestWordBottom(pdf_, 1) - bottoms[0];
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text.substr(0, 24));
        EXPECT_NEAR(LowestWordBottom(pdf_, static_cast<int>(i) + 1) - bottoms[i], offset, 1.0);
    }
    EXPECT_EQ(bottoms[1], bottoms[0]);       // empty lines at the end do not count
    EXPECT_GT(bottoms[2], bottoms[0] + 30);  // two more lines
    EXPECT_EQ(bottoms[3], bottoms[2]);
    EXPECT_GT(bottoms[4], bottoms[2] + 15);  // four lines
    EXPECT_GT(bottoms[5], bottoms[0] + 30);  // one word in several lines
}

TEST_F(PrintingTest, PageRangeIsTheOneChosenInTheDialog) {
    std::shared_ptr<fw::Graphics> g = OpenPrinter(2, 3);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->FirstPage(), 2);
    EXPECT_EQ(g->LastPage(), 3);
}

// Words wrap at the block width, and a block always takes at least one line, even
// when the line is taller than the block.
TEST_F(PrintingTest, TextWrapsToTheBlockWidthAndEveryBlockTakesALine) {
    std::shared_ptr<fw::Graphics> g = OpenPrinter();
    ASSERT_TRUE(g);
    fw::TextArea area;
    area.SetTextFont("Geneva");
    area.SetTextSize(14);
    area.SetText("alpha beta gamma delta");
    std::shared_ptr<fw::StyledTextPrinter> printer = area.styledTextPrinter(*g, 70);
    int blocks = 0;
    for (; !printer->Eof() && blocks < 100; ++blocks)
        printer->DrawBlock(65, 65 + 30 * blocks, 1);
    EXPECT_EQ(blocks, 4);
    printer->DrawBlock(65, 400, 100);  // past the end: draws nothing more
    g.reset();
    const std::string text = PageText(pdf_, 1);
    EXPECT_EQ(text.rfind("alpha\nbeta\ngamma\ndelta\n", 0), 0u) << text;
}

// A block never holds blank lines alone: where only blank lines would fit into it,
// it passes over them and takes the text after them, so that no page is blank;
// skipping a block passes over them alike.
TEST_F(PrintingTest, ABlockNeverHoldsBlankLinesAlone) {
    std::shared_ptr<fw::Graphics> g = OpenPrinter();
    ASSERT_TRUE(g);
    fw::TextArea area;
    area.SetTextSize(14);
    area.SetText("alpha\r\r\rbeta\r\rgamma");
    std::shared_ptr<fw::StyledTextPrinter> printer = area.styledTextPrinter(*g, 200);
    int blocks = 0;
    for (; !printer->Eof() && blocks < 10; ++blocks) {
        if (blocks > 0) g->NextPage();
        printer->DrawBlock(65, 65, 1);
    }
    EXPECT_EQ(blocks, 3);
    printer = area.styledTextPrinter(*g, 200);
    printer->SkipBlock(1);
    g->NextPage();
    printer->DrawBlock(65, 65, 1);
    g.reset();

    ASSERT_EQ(PageCount(pdf_), 4);
    const std::vector<std::string> expected = {"alpha\n", "beta\n", "gamma\n", "beta\n"};
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(PageText(pdf_, page).substr(0, expected[page - 1].size()), expected[page - 1])
            << "page " << page;
    }
}

TEST_F(PrintingTest, PictureIsDrawnAtItsOwnSizeInPoints) {
    std::shared_ptr<fw::FolderItem> folder = fw::GetApplicationBundleResources();
    ASSERT_TRUE(folder);
    std::shared_ptr<fw::Picture> logo = folder->Child("quorvaneLogo.bmp")->OpenAsPicture();
    ASSERT_TRUE(logo);
    std::shared_ptr<fw::Graphics> g = OpenPrinter();
    ASSERT_TRUE(g);
    g->DrawPicture(nullptr, 0, 0);  // an empty picture draws nothing
    g->DrawPicture(logo, 50, 100);
    g.reset();

    // One image, at 72 pixels per inch: one pixel per point.
    std::istringstream list(Output("pdfimages -list '" + pdf_.string() + "' 2>/dev/null"));
    std::string line;
    std::vector<std::string> images;
    while (std::getline(list, line))
        if (line.find("image") != std::string::npos) images.push_back(line);
    ASSERT_EQ(images.size(), 1u) << Output("pdfimages -list '" + pdf_.string() + "'");
    std::istringstream fields(images[0]);
    std::string page, num, type, width, height, color, comp, bpc, enc, interp, object, id, xppi,
        yppi;
    fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >>
        object >> id >> xppi >> yppi;
    EXPECT_EQ(width, std::to_string(logo->Width()));
    EXPECT_EQ(height, std::to_string(logo->Height()));
    EXPECT_EQ(xppi, "72");
    EXPECT_EQ(yppi, "72");
}

}  // namespace
