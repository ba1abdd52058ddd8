// Problem bank 1 to 30.
#include "core/problem_record.h"

void ProblemRecord::mSPpt2() {}
