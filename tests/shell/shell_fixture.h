// A fresh program for each test: the framework reset, the resource folder of the
// build, no answer to the version query, seeded random values, no cached sounds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/quiz_window.h"
#include "core/resources.h"
#include "core/round_state.h"
#include "framework/testing.h"
#include "framework/text.h"
#include "framework/window.h"
#include "shell/app.h"
#include "shell/exercise_selection_window.h"
#include "shell/results_window.h"

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fw::testing::Reset();
        fw::testing::SetResourceFolder(std::string(QUORVANE_TEST_RESOURCE_DIR));
        fw::testing::SetGestaltAnswer(std::nullopt);
        fw::testing::ClearRndScript();
        fw::testing::SeedRnd(20240611);
        resources_testing::ForgetAll();
    }
    void TearDown() override {
        fw::testing::Reset();
        resources_testing::ForgetAll();
    }

    static void Start() { fw::testing::StartApplication(Startup); }

    static fw::Window* Front() {
        auto windows = fw::testing::OpenWindows();
        return windows.empty() ? nullptr : windows.front();
    }

    // Answers the questions of the open quiz window, right where `right` says so
    // (when the question has a correct position at all) and wrong otherwise.
    // Returns the wrong-answer list those misses make: each problem text, a blank,
    // its guidance word and two carriage returns.
    struct Played {
        int score = 0;
        std::string missed;
    };
    static Played AnswerRound(const std::vector<bool>& right) {
        Played played;
        for (std::size_t i = 0; i < right.size(); ++i) {
            SCOPED_TRACE("question " + std::to_string(i + 1));
            auto quiz = wMainProg::OpenInstance();
            EXPECT_TRUE(quiz) << "no quiz window";
            if (!quiz) return played;
            const int correct = quiz->iCorrectAnswerIs;
            const bool canBeRight = correct >= 1 && correct <= 10;
            const int choice = right[i] && canBeRight ? correct : correct % 10 + 1;
            if (right[i] && canBeRight) {
                ++played.score;
            } else {
                played.missed +=
                    quiz->sProblemString + " " + mGLobals::sTipsString + fw::Chr(13) + fw::Chr(13);
            }
            fw::testing::Click(quiz->Find<fw::RadioButton>("RadioButton" + std::to_string(choice)));
            fw::testing::Click(quiz->PushButton1());
        }
        return played;
    }
};
