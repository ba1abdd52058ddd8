#!/usr/bin/env bash
# In-process tests that need what only a real X display has, such as the selection
# that Ctrl+Shift+Insert pastes, run on a private X server with Qt's X11 platform.
# There a test that skips for want of it fails.
#
# Usage: tests_under_x.sh TEST-PROGRAM GTEST-FILTER
set -euo pipefail

program=$1
filter=$2
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

QT_QPA_PLATFORM=xcb "$program" --gtest_filter="$filter" >"$work/app.log" 2>&1 ||
    fail "the tests failed on display $DISPLAY"
if grep -q '^\[  SKIPPED \]' "$work/app.log"; then fail "a test skipped on display $DISPLAY"; fi
if ! grep -q '^\[  PASSED  \]' "$work/app.log"; then fail "no test ran on display $DISPLAY"; fi
grep '^\[       OK \]' "$work/app.log"
echo "PASS: $filter on display $DISPLAY"
