// A text area that prints its text page by page.
#pragma once

#include "framework/controls.h"

class editFieldExtras : public fw::TextArea {
  public:
    // Prints the text through the page-setup and printer dialogs, the logo above
    // the text on the first page; `pageNumbers` adds a "Page: n" footer.
    void print(bool pageNumbers);
};
