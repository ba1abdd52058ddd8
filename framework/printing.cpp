// Printing on Qt: the page-setup and printer dialogs, the page surface in points,
// and the block-by-block printer of a text area's text.
#include "framework/printing.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/internal.h"
#include "framework/media.h"
#include "framework/testing.h"

namespace fw {

namespace {

// The last page of the range that "all pages" stands for; printing stops at the
// end of the text long before it.
constexpr int kAllPagesLast = 9999;
constexpr int kDefaultTextSize = 12;

testing::PrintAnswers& Answers() {
    static testing::PrintAnswers answers;
    return answers;
}

std::vector<std::string>& DialogsShown() {
    static std::vector<std::string> shown;
    return shown;
}

// A font whose size is in page units. The painter is scaled to points, so the
// size is given in (untransformed) pixels: one pixel is then one point on paper.
QFont PageFont(const std::string& name, int size) {
    QFont font = internal::MakeFont(name, size > 0 ? size : kDefaultTextSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The lines of a text, broken where the screen breaks them: at line endings and
// at carriage returns.
QStringList SplitLines(const std::string& text) {
    return internal::DisplayText(text).split(QChar(u'\n'));
}

// The printer and the painter on it, shared by the page surface and the text
// printers made for it.
struct PrintPage {
    std::shared_ptr<QPrinter> printer;
    QPainter painter;
    QFont font = PageFont("", kDefaultTextSize);
    std::string fontName;
    int textSize = kDefaultTextSize;
    QColor color = Qt::black;
    double scale = 1;  // points to a unit of the surface
    bool started = false;

    ~PrintPage() {
        if (painter.isActive()) painter.end();
    }

    // Starts the print job, once, when the first thing is drawn, so that a job
    // with nothing drawn sends nothing to the printer (and writes no file); true
    // while the job is open for drawing, false when the printer cannot be opened.
    bool Start() {
        if (!started) {
            started = true;
            if (painter.begin(printer.get())) ApplyScale();
        }
        return painter.isActive();
    }

    // Makes a unit of the surface `scale` points on the printer.
    void ApplyScale() {
        const double factor = printer->resolution() / 72.0 * scale;
        painter.setWorldTransform(QTransform::fromScale(factor, factor));
    }
};

// A line of a drawn string as it is drawn within a wrap width: whole when it fits
// (or when there is no wrap width), otherwise in as many parts as it takes.
QStringList WrappedLine(const QString& line, const PrintPage& page, int wrapWidth) {
    if (wrapWidth <= 0 ||
        QFontMetricsF(page.font, page.printer.get()).horizontalAdvance(line) <= wrapWidth)
        return {line};
    QTextLayout layout(line, page.font, page.printer.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList parts;
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
        part.setLineWidth(wrapWidth);
        parts.append(line.mid(part.textStart(), part.textLength()));
    }
    layout.endLayout();
    return parts;
}

// The lines DrawString draws for a text, empty ones included.
QStringList DrawnLines(const std::string& text, const PrintPage& page, int wrapWidth) {
    QStringList lines;
    for (const QString& line : SplitLines(text))
        lines.append(WrappedLine(line, page, wrapWidth));
    return lines;
}

QPageSize::PageSizeId PageSizeId(testing::Paper paper) {
    switch (paper) {
        case testing::Paper::A4:
            return QPageSize::A4;
        case testing::Paper::A5:
            return QPageSize::A5;
        case testing::Paper::A6:
            return QPageSize::A6;
        case testing::Paper::A7:
            return QPageSize::A7;
        case testing::Paper::A8:
            return QPageSize::A8;
        case testing::Paper::A10:
            return QPageSize::A10;
        default:
            return QPageSize::Letter;
    }
}

}  // namespace

struct PrinterSetup::Impl {
    std::shared_ptr<QPrinter> printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
};

PrinterSetup::PrinterSetup() : impl_(std::make_unique<Impl>()) {}
PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::PageSetupDialog() {
    if (internal::InTestMode()) {
        DialogsShown().push_back("page setup");
        return Answers().acceptPageSetup;
    }
    QPageSetupDialog dialog(impl_->printer.get());
    return dialog.exec() == QDialog::Accepted;
}

struct Graphics::Impl {
    std::shared_ptr<PrintPage> page;
    QRectF paintRect;    // the printable area, in points
    QRectF paintRectMm;  // and in millimetres
    int firstPage = 1;
    int lastPage = kAllPagesLast;
};

Graphics::Graphics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Graphics::~Graphics() {
    // Ends the print job: the printout goes to the printer (or the file).
    if (impl_ && impl_->page->painter.isActive()) impl_->page->painter.end();
}

int Graphics::Width() const {
    return static_cast<int>(std::floor(impl_->paintRect.width() / impl_->page->scale));
}
int Graphics::Height() const {
    return static_cast<int>(std::floor(impl_->paintRect.height() / impl_->page->scale));
}
double Graphics::AreaWidthMm() const {
    return impl_->paintRectMm.width();
}
double Graphics::AreaHeightMm() const {
    return impl_->paintRectMm.height();
}
int Graphics::FirstPage() const {
    return impl_->firstPage;
}
int Graphics::LastPage() const {
    return impl_->lastPage;
}

void Graphics::SetScale(double scale) {
    PrintPage& page = *impl_->page;
    page.scale = scale;
    if (page.painter.isActive()) page.ApplyScale();
}

void Graphics::NextPage() {
    PrintPage& page = *impl_->page;
    if (page.Start()) page.printer->newPage();
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, int x, int y) {
    PrintPage& page = *impl_->page;
    if (!picture) return;
    const QImage& image = internal::ImageOf(*picture);
    if (image.isNull() || !page.Start()) return;
    page.painter.drawImage(QRectF(x, y, image.width(), image.height()), image);
}

void Graphics::DrawString(const std::string& text, int x, int y, int wrapWidth) {
    PrintPage& page = *impl_->page;
    const QStringList lines = DrawnLines(text, page, wrapWidth);
    if (std::all_of(lines.begin(), lines.end(),
                    [](const QString& line) { return line.isEmpty(); }) ||
        !page.Start())
        return;
    page.painter.setFont(page.font);
    page.painter.setPen(page.color);
    const double lineSpacing = QFontMetricsF(page.font, page.printer.get()).lineSpacing();
    double baseline = y;
    for (const QString& line : lines) {
        if (!line.isEmpty()) page.painter.drawText(QPointF(x, baseline), line);
        baseline += lineSpacing;
    }
}

int Graphics::StringBottom(const std::string& text, int y, int wrapWidth) const {
    const PrintPage& page = *impl_->page;
    const QStringList lines = DrawnLines(text, page, wrapWidth);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].isEmpty()) continue;
        const QFontMetricsF metrics(page.font, page.printer.get());
        return static_cast<int>(
            std::ceil(y + static_cast<double>(i) * metrics.lineSpacing() + metrics.descent()));
    }
    return y;
}

void Graphics::SetTextFont(const std::string& font) {
    PrintPage& page = *impl_->page;
    page.fontName = font;
    page.font = PageFont(font, page.textSize);
}

void Graphics::SetTextSize(int points) {
    PrintPage& page = *impl_->page;
    page.textSize = points;
    page.font = PageFont(page.fontName, points);
}

void Graphics::SetForeColor(Color color) {
    impl_->page->color = internal::ToColor(color);
}

std::shared_ptr<Graphics> OpenPrinterDialog(PrinterSetup* setup) {
    const std::shared_ptr<QPrinter> printer =
        setup ? setup->impl().printer : std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto impl = std::make_unique<Graphics::Impl>();

    if (internal::InTestMode()) {
        DialogsShown().push_back("printer");
        const testing::PrintAnswers& answers = Answers();
        if (!answers.acceptPrinter) return nullptr;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(internal::ToQ(answers.pdfPath));
        if (answers.paper != testing::Paper::Unchosen)
            printer->setPageSize(QPageSize(PageSizeId(answers.paper)));
        printer->setPageOrientation(answers.landscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
        if (answers.marginMm) {
            const double m = *answers.marginMm;
            printer->setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
        }
        impl->firstPage = answers.firstPage;
        impl->lastPage = answers.lastPage;
    } else {
        QPrintDialog dialog(printer.get());
        dialog.setMinMax(1, kAllPagesLast);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
            impl->firstPage = printer->fromPage();
            impl->lastPage = std::max(printer->fromPage(), printer->toPage());
        }
    }

    // The job itself starts with the first thing drawn.
    impl->page = std::make_shared<PrintPage>();
    impl->page->printer = printer;
    impl->paintRect = printer->pageLayout().paintRect(QPageLayout::Point);
    impl->paintRectMm = printer->pageLayout().paintRect(QPageLayout::Millimeter);
    return std::make_shared<Graphics>(std::move(impl));
}

// The text laid out in lines of the block width; each line keeps the paragraph
// layout it belongs to.
struct StyledTextPrinter::Impl {
    struct Line {
        const QTextLayout* layout;
        int index;
        double height;
        bool blank;  // holds nothing to draw
    };
    std::shared_ptr<PrintPage> page;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<Line> lines;
    std::size_t next = 0;  // the first line not yet drawn

    // Moves past the lines that fit into a block of that height, drawing them with
    // the block's top-left corner at `at` when it is given.
    void Advance(int height, std::optional<QPointF> at) {
        if (next >= lines.size()) return;
        // A block never holds blank lines alone: where the lines that fit into it
        // are all blank, they are passed over undrawn and the block begins with the
        // text after them, so that no page is blank. (Blank lines at the end of the
        // text are gone, so text does come after them.)
        std::size_t end = FitEnd(height);
        bool allBlank = true;
        for (std::size_t i = next; i < end; ++i)
            allBlank = allBlank && lines[i].blank;
        if (allBlank) {
            while (lines[next].blank)
                ++next;
            end = FitEnd(height);
        }
        if (at && page->Start()) {
            QPainter& painter = page->painter;
            painter.save();
            painter.setPen(Qt::black);
            double used = 0;
            for (std::size_t i = next; i < end; ++i) {
                lines[i].layout->lineAt(lines[i].index).draw(&painter, *at + QPointF(0, used));
                used += lines[i].height;
            }
            painter.restore();
        }
        next = end;
    }

    // The end of the lines from `next` on that fit into a block of that height. A
    // block takes at least one line, so a line taller than the block cannot hold
    // the printout up for ever.
    std::size_t FitEnd(int height) const {
        double used = 0;
        std::size_t i = next;
        do {
            if (i > next && used + lines[i].height > height) break;
            used += lines[i].height;
            ++i;
        } while (i < lines.size());
        return i;
    }
};

StyledTextPrinter::StyledTextPrinter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::DrawBlock(int x, int y, int height) {
    impl_->Advance(height, QPointF(x, y));
}

void StyledTextPrinter::SkipBlock(int height) {
    impl_->Advance(height, std::nullopt);
}

bool StyledTextPrinter::Eof() const {
    return impl_->next >= impl_->lines.size();
}

bool StyledTextPrinter::NextLineFits(int height) const {
    return !Eof() && impl_->lines[impl_->next].height <= height;
}

std::shared_ptr<StyledTextPrinter> TextArea::styledTextPrinter(Graphics& g, int width) {
    auto impl = std::make_unique<StyledTextPrinter::Impl>();
    impl->page = g.impl().page;
    const QFont font = PageFont(TextFont(), TextSize());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const double lineWidth = std::max(1, width);

    for (const QString& text : SplitLines(Text())) {
        auto layout = std::make_unique<QTextLayout>(text, font, impl->page->printer.get());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, 0));  // each line is drawn on its own
        }
        layout->endLayout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const bool blank = text.mid(line.textStart(), line.textLength()).trimmed().isEmpty();
            impl->lines.push_back({layout.get(), i, line.height(), blank});
        }
        impl->paragraphs.push_back(std::move(layout));
    }
    // Blank lines at the end draw nothing: they get no block, and so begin no page.
    while (!impl->lines.empty() && impl->lines.back().blank)
        impl->lines.pop_back();
    return std::make_shared<StyledTextPrinter>(std::move(impl));
}

namespace testing {

void AnswerPrintDialogs(const PrintAnswers& answers) {
    Answers() = answers;
    DialogsShown().clear();  // a new set of answers starts a new record
}

const std::vector<std::string>& PrintDialogsShown() {
    return DialogsShown();
}

}  // namespace testing

}  // namespace fw
