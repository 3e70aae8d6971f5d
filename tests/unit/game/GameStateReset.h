#pragma once
// The statics that the game's scenes leave behind (parameters, profile, hero, localisation, time
// scale, screen lists): cleared before and after each test that loads real scenes.

#include "engine/core/Localization.h"
#include "engine/core/Time.h"
#include "game/GameParams.h"
#include "game/data/Profile.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Dialog.h"
#include "game/interface/Navigator.h"

namespace testsupport {

inline void ResetGameState() {
    thornvale::GameParams::Instance.reset();
    thornvale::Profile::Instance.reset();
    thornvale::Profile::UnloadHero();
    engine::Localization::Parse("");
    engine::Localization::SetLanguage(engine::Localization::FallbackLanguage);
    engine::Time::TimeScale = 1;
    thornvale::BaseInterface::History.clear();
    thornvale::BaseInterface::Current.clear();
    thornvale::Navigator::OnStart = nullptr;
    thornvale::Dialog::ForgetUnshown();
}

}  // namespace testsupport
