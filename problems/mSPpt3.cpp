// Problem bank 31 to 50: addition and subtraction.
#include "core/problem_record.h"

void ProblemRecord::mSPpt3() {
    if (iProbNumber == 31) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 32) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 33) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 34) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 35) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 36) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 37) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 38) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 39) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 40) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 41) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 42) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 43) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 44) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 45) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 46) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 47) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 48) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 49) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 50) {
        // The recipe of this problem is still to come.
    }
}
