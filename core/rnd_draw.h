// The one draw behind every random whole number of the quiz.
#pragma once

#include <cstdint>

#include "framework/random.h"

namespace mGLobals::detail {

// The whole part of Rnd x n: a whole number from 0 to n - 1 (0 when n is 0).
inline std::int32_t WholeRnd(std::int32_t n) {
    return static_cast<std::int32_t>(fw::Rnd() * n);
}

}  // namespace mGLobals::detail
