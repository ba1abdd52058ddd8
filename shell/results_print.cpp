// Printing the results of a round: the award sheet after a perfect round, or the
// report with the missed problems, page by page.
#include <memory>
#include <string>

#include "core/resources.h"
#include "core/round_state.h"
#include "framework/printing.h"
#include "framework/runtime.h"
#include "framework/text.h"
#include "shell/edit_field_extras.h"
#include "shell/links.h"
#include "shell/results_window.h"

void wResults::PushButton1_Action() {
    Play(AnswerSelect());

    const std::string& eol = fw::EndOfLine();
    // The header: the name as typed, the score, the practice mode and the date,
    // then the missed problems under a heading of their own.
    std::string text = EditField1().Text() + eol + eol + StaticText1().Text() + eol +
                       StaticText2().Text() + eol + StaticText4().Text() + eol + eol;
    if (!mGLobals::sWrongAnswerList.empty()) {
        text += "Problems missed:" + eol + eol + mGLobals::sWrongAnswerList;
    }

    if (mPerfectRound()) {
        // The award sheet: one page, no page setup.
        std::shared_ptr<fw::Graphics> page = fw::OpenPrinterDialog();
        if (!page) return;
        page->DrawPicture(quorvaneLogo(), 50, 100);
        page->SetForeColor(0x000000);
        page->SetTextFont("Geneva");
        page->SetTextSize(18);
        // The header wraps within the page, as far in from the right edge as from
        // the left, so that a long name is printed whole.
        page->DrawString(text, 50, 250, page->Width() - 100);
        page->DrawPicture(pAwardStarPrint(), 50, 425);
        page->SetTextSize(10);
        page->DrawString(links::kMakerWebsite, 50, 715);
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
    std::shared_ptr<fw::Graphics> g = fw::OpenPrinterDialog(&setup);
    if (!g) return;

    const int firstPage = g->FirstPage();
    const int lastPage = g->LastPage();
    std::shared_ptr<fw::StyledTextPrinter> text = styledTextPrinter(*g, g->Width() - 130);

    // The text is laid out from page 1 whatever the range: the pages before the
    // range are passed over undrawn, so that each page of the range holds what it
    // holds in a printout of all pages, the logo on page 1 only.
    bool started = false;
    for (int n = 1; n <= lastPage; ++n) {
        if (text->Eof()) break;
        const int top = n == 1 ? 215 : 65;
        const int height = n == 1 ? g->Height() - 280 : g->Height() - 130;
        if (n < firstPage) {
            text->SkipBlock(height);
            continue;
        }
        if (started) g->NextPage();
        started = true;
        if (n == 1) g->DrawPicture(quorvaneLogo(), 50, 100);
        text->DrawBlock(65, top, height);
        if (pageNumbers) {
            g->SetTextFont("Geneva");
            g->SetTextSize(8);
            g->DrawString("Page: " + fw::Str(n), 65, g->Height() - 5);
        }
        fw::RuntimeBackgroundTask();
    }
    // The page surface goes to the printer when `g` is released.
}
