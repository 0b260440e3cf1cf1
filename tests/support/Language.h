#pragma once

#include "frame/start/Settings.h"

#include <gtest/gtest.h>

// The windows speak `language` while this lives, and Dutch again after.
// Tests run in Dutch unless they say otherwise, whatever the machine's
// language: the test programs start in Dutch, Qt's texts included.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const char* language) {
        EXPECT_TRUE(UseLanguage(language)) << "no translation for " << language;
    }
    ~SpokenLanguage() { UseLanguage("nl"); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};
