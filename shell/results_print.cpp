// Printing the results of a round.
#include "shell/edit_field_extras.h"
#include "shell/results_window.h"

void wResults::PushButton1_Action() {}

void editFieldExtras::print(bool) {}
