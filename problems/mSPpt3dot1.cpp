// Problem bank 51 to 60: multiplication and division.
#include "core/problem_record.h"

void ProblemRecord::mSPpt3dot1() {
    if (iProbNumber == 51) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 52) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 53) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 54) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 55) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 56) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 57) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 58) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 59) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 60) {
        // The recipe of this problem is still to come.
    }
}
