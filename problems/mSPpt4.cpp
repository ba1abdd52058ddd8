// Problem bank 61 to 90: multiplication and division; 88 to 90 hold no problem.
#include "core/problem_record.h"

void ProblemRecord::mSPpt4() {
    if (iProbNumber == 61) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 62) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 63) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 64) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 65) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 66) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 67) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 68) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 69) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 70) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 71) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 72) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 73) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 74) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 75) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 76) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 77) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 78) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 79) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 80) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 81) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 82) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 83) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 84) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 85) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 86) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 87) {
        // The recipe of this problem is still to come.
    } else if (iProbNumber == 88) {
        mPlaceholder();
    } else if (iProbNumber == 89) {
        mPlaceholder();
    } else if (iProbNumber == 90) {
        mPlaceholder();
    }
}
