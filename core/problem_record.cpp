// The question cycle's steps that need no window, the placeholder recipe and the
// bank of problems 91 to 100.
#include "core/problem_record.h"

#include "core/round_state.h"
#include "framework/runtime.h"

void ProblemRecord::mRunProblem(std::int32_t number, std::int32_t layout) {
    // The reset must come first, because it zeroes iRandomizer and iProbNumber, which the next two
    // lines set.
    mSPResetVariables();
    iRandomizer = layout;
    iProbNumber = number;
    mSPDispatch();
}

// Zeroes or empties every working field, including the number and the layout, so no draw from the
// last question reaches the next recipe. sProblemString, sAnswerStrings, iCorrectAnswerIs and
// bProbFound are left as they are.
void ProblemRecord::mSPResetVariables() {
    a = 0;
    sName1.clear();
    sName2.clear();
    sName3.clear();
    sName4.clear();
    sName5.clear();
    iName1 = iName2 = iName3 = iName4 = iName5 = 0;
    iRandomizer = 0;
    iProbNumber = 0;
    iPrice = 0;
    sPrice.clear();
    iRandom1 = iRandom2 = iRandom3 = iRandom4 = iRandom5 = 0;
    sRandom1.clear();
    sRandom2.clear();
    sRandom3.clear();
    sRandom4.clear();
    sRandom5.clear();
    iItem1 = iItem2 = iItem3 = iItem4 = iItem5 = 0;
    sItem1.clear();
    sItem2.clear();
    sItem3.clear();
    sItem4.clear();
    sItem5.clear();
    iTemp1 = iTemp2 = iTemp3 = iTemp4 = iTemp5 = 0;
    sTemp1.clear();
    sTemp2.clear();
    sTemp3.clear();
    sTemp4.clear();
    sTemp5.clear();
}

void ProblemRecord::mSPRandomizeProblem() {
    // Draws the answer layout that Layout and Money compare iRandomizer against, so it must run
    // before the bank.
    iRandomizer = mGLobals::mGetRandomNum(3);
}

// Mode 1 draws from 1 to 50, mode 2 from 51 to 87, and mode 3 from 1 to 87. With any other mode
// nothing is drawn, and iProbNumber keeps its value.
void ProblemRecord::mSPpt1() {
    // Whether the number lies outside [low, high] or its flag holds it back; the
    // flag of a number outside the range is never looked up.
    const auto rejected = [](std::int32_t n, std::int32_t low, std::int32_t high) {
        return n < low || n > high || mGLobals::bProbBeenAsked[static_cast<std::size_t>(n)];
    };
    // Draws until the number fits the mode's range, yielding after each redraw.
    const auto drawIn = [&](std::int32_t top, std::int32_t low, std::int32_t high) {
        iProbNumber = mGLobals::mGetRandomNum(top);
        while (rejected(iProbNumber, low, high)) {
            iProbNumber = mGLobals::mGetRandomNum(top);
            fw::RuntimeBackgroundTask();
        }
    };

    bProbFound = false;
    while (!bProbFound) {
        if (mGLobals::iDifficultyIs == 1) drawIn(50, 1, 50);
        if (mGLobals::iDifficultyIs == 2) drawIn(87, 51, 87);
        if (mGLobals::iDifficultyIs == 3) drawIn(87, 1, 87);
        // A number equal to the last question's is drawn again, so no question follows itself;
        // iLastProbNumber carries this across calls.
        if (iProbNumber != mGLobals::iLastProbNumber) {
            bProbFound = true;
            mGLobals::iLastProbNumber = iProbNumber;
        }
        fw::RuntimeBackgroundTask();
    }
}

// A number below 1 runs no bank and leaves the previous captions in place; any number above 90
// reaches mSPpt5.
void ProblemRecord::mSPDispatch() {
    if (iProbNumber > 0 && iProbNumber < 31) mSPpt2();
    if (iProbNumber > 30 && iProbNumber < 51) mSPpt3();
    if (iProbNumber > 50 && iProbNumber < 61) mSPpt3dot1();
    if (iProbNumber > 60 && iProbNumber < 91) mSPpt4();
    if (iProbNumber > 90) mSPpt5();
}

// a is still 0 from the reset, so the layout matching iRandomizer gets ten empty captions and
// correct position 0. Every chosen position from 1 to 10 is then checked as wrong. Tips("") also
// empties the guidance word.
void ProblemRecord::mPlaceholder() {
    NameA();
    sProblemString = "";
    Tips("");
    const std::array<std::string, 10> empty{};
    Layout(1, a, empty);
    Layout(2, a, empty);
    Layout(3, a, empty);
}

// Every number from 91 to 100 takes the same placeholder recipe, and any other number does nothing
// here.
void ProblemRecord::mSPpt5() {
    if (iProbNumber == 91) {
        mPlaceholder();
    } else if (iProbNumber == 92) {
        mPlaceholder();
    } else if (iProbNumber == 93) {
        mPlaceholder();
    } else if (iProbNumber == 94) {
        mPlaceholder();
    } else if (iProbNumber == 95) {
        mPlaceholder();
    } else if (iProbNumber == 96) {
        mPlaceholder();
    } else if (iProbNumber == 97) {
        mPlaceholder();
    } else if (iProbNumber == 98) {
        mPlaceholder();
    } else if (iProbNumber == 99) {
        mPlaceholder();
    } else if (iProbNumber == 100) {
        mPlaceholder();
    }
}
