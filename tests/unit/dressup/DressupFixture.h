#pragma once
// A fresh dress-up mode for each test: an empty store in memory, the profile's defaults, the
// English texts, no unlock in progress.

#include <gtest/gtest.h>

#include "dressup/DressupProfile.h"
#include "dressup/Unlock.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"

class DressupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::OpenInMemory();
        thornvale::dressup::DressupProfile::Unload();
        thornvale::dressup::Unlock::Current.reset();
        engine::Localization::Read("Localization");
        engine::Localization::SetLanguage("English");
    }
    void TearDown() override { thornvale::dressup::DressupProfile::Unload(); }
};
