// Printing: the page-setup and printer dialogs, the page surface, and the
// printer of a text area's styled text.
#pragma once

#include <memory>
#include <string>

#include "controls.h"

namespace fw {

class Picture;

class PrinterSetup {
  public:
    PrinterSetup();
    ~PrinterSetup();
    // Shows the page-setup dialog; true when the user confirms it.
    bool PageSetupDialog();

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// A page surface, in points (1/72 inch) from the top-left corner of the page's
// printable area, which Width and Height measure. The print job starts with the
// first thing drawn (or the first NextPage) and goes to the printer when the
// surface is released: a surface released with nothing drawn prints nothing.
class Graphics {
  public:
    ~Graphics();
    int Width() const;
    int Height() const;
    // The printable area's width and height in millimetres, whatever the scale: the
    // paper less its margins, below 0 where the margins are wider than the paper.
    double AreaWidthMm() const;
    double AreaHeightMm() const;
    // From now on a unit of the surface is `scale` points (above 0; 1 to begin
    // with): Width and Height, positions, text sizes, pictures and the blocks of a
    // StyledTextPrinter are all in these units, so that at a scale below 1 a
    // layout made for a larger page draws whole, alike but smaller.
    void SetScale(double scale);
    int FirstPage() const;  // the page range chosen in the printer dialog
    int LastPage() const;
    void NextPage();

    // Draws a picture at its own size with its top-left corner at x, y; an empty
    // picture draws nothing.
    void DrawPicture(const std::shared_ptr<Picture>& picture, int x, int y);
    // Draws a text with the baseline of its first line at x, y; every line ending
    // (or carriage return) in it starts a new line. With a wrap width above 0, a
    // line wider than that is broken into lines that fit, between words where it
    // can be and within a word that is wider on its own.
    void DrawString(const std::string& text, int x, int y, int wrapWidth = 0);
    // How far down DrawString(text, x, y, wrapWidth) reaches in the current font:
    // the bottom of its last line that holds text (y when none does), rounded up.
    int StringBottom(const std::string& text, int y, int wrapWidth = 0) const;
    void SetTextFont(const std::string& font);
    void SetTextSize(int points);
    void SetForeColor(Color color);

    struct Impl;
    explicit Graphics(std::unique_ptr<Impl> impl);
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// Shows the printer dialog; the page surface of the chosen printer, or empty when
// the user cancels.
std::shared_ptr<Graphics> OpenPrinterDialog(PrinterSetup* setup = nullptr);

// Prints a text area's text block by block.
class StyledTextPrinter {
  public:
    ~StyledTextPrinter();
    // Draws, with its top-left corner at x, y, as much of the text not yet printed
    // as fits into a block of the printer's width and the given height: at least
    // one line, even one taller than the block. A block never holds blank lines
    // alone: where only blank lines would fit, it passes over them and begins with
    // the text after them.
    void DrawBlock(int x, int y, int height);
    // Moves past, without drawing, the part of the text that DrawBlock would draw
    // into a block of that height.
    void SkipBlock(int height);
    // True once the whole text is drawn; blank lines at its end count as drawn.
    bool Eof() const;
    // True when the next line not yet printed is no taller than that height;
    // false once the text is drawn. (DrawBlock draws a line in any case, this one
    // unless it is blank and only blank lines fit.)
    bool NextLineFits(int height) const;

    struct Impl;
    explicit StyledTextPrinter(std::unique_ptr<Impl> impl);

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace fw
