/*
 * Fills the hero slots, follows the selected one and turns it into the hero to play. Start wires
 * the slots' toggles so that one switched on leads to Describe, which keeps its index in _index
 * and shows the biography. OnOpen refills the slots and selects one of them, and Play acts on
 * whatever _index then holds. Slot i and StartHeroes[i] belong together throughout, while a
 * player's own hero is matched to its preset by nickname.
 */
#include "game/interface/HeroSelect.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/EnumNames.h"
#include "engine/core/Localization.h"
#include "engine/core/Routine.h"
#include "engine/services/CryptoRandom.h"
#include "game/GameParams.h"
#include "game/battle/Battle.h"
#include "game/battle/Training.h"
#include "game/common/CRandom.h"
#include "game/interface/Dialog.h"
#include "game/interface/Map.h"
#include "game/interface/Navigator.h"
#include "game/service/Events.h"

namespace thornvale {

std::string HeroSelect::Bio(const Hero& preset) {
    std::string skills = "???";
    if (!preset.Skills.empty()) {
        skills.clear();
        for (const auto& [id, level] : preset.Skills) {
            const auto& records = GameParams::Instance->Skills;
            auto record = records.find(id);
            if (record == records.end() || !record->second.Unique) continue;
            if (!skills.empty()) skills += ", ";
            skills += engine::Localization::Localize("Skill." + engine::EnumName(id) + ".Name");
        }
    }
    return engine::Localization::Format(engine::Localization::Localize("Hero." + preset.Nickname + ".Bio"), skills);
}

std::string HeroSelect::NewId() {
    std::array<std::uint8_t, 16> bytes{};
    engine::CryptoRandom::Fill(bytes);
    // A random identifier of version 4, variant 1.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Only the top two bits are forced and the other six stay random: 0xE5 becomes 0xA5.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        // Room for two digits and the terminating zero. The padding in %02x keeps 0x0A as "0a", so
        // the identifier is 36 characters long whatever the bytes are.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        id += digits;
    }
    return id;
}

HeroPtr HeroSelect::NewHero(const Hero& preset) {
    auto hero = preset.JsonClone();
    hero->Id = NewId();
    // The apples go into the clone's equipment, so the shared preset does not gain them.
    for (int i = 0; i < 3; ++i) hero->Equipped.push_back(std::make_shared<Item>("RedApple", 1));
    return hero;
}

void HeroSelect::Start() {
    const auto& presets = GameParams::Instance->StartHeroes;
    for (std::size_t i = 0; i < Heroes.size(); ++i) {
        auto* slot = Heroes[i].Get();
        if (!slot) continue;
        // at() throws when a live slot has no preset at its index, so StartHeroes must reach at
        // least as far as the slots do.
        slot->Initialize(presets.at(i));
        auto* toggle = slot->Toggle.Get();
        if (!toggle) continue;
        // Cleared first, so that running this again would not leave two sets of listeners on a
        // toggle.
        toggle->OnValueChanged.RemoveAllListeners();
        toggle->OnValueChanged.AddListener([slot = engine::Handle<HeroToggle>(slot)](bool on) {
            if (auto* s = slot.Get()) s->OnSelect(on);
        });
        // Switching off is ignored here: when the selection moves, two toggles change, and only
        // the one turned on may set the index and the story.
        toggle->OnValueChanged.AddListener([self = engine::Handle<HeroSelect>(this), i](bool on) {
            if (auto* screen = self.Get(); screen && on) screen->Describe(static_cast<int>(i));
        });
    }
}

void HeroSelect::Describe(int index) {
    _index = index;
    const auto& preset = *GameParams::Instance->StartHeroes.at(static_cast<std::size_t>(index));
    if (auto* story = Story.Get()) story->SetText(Bio(preset));
}

void HeroSelect::OnOpen() {
    const auto& profile = *Profile::Instance;
    const auto& presets = GameParams::Instance->StartHeroes;
    const int count = static_cast<int>(std::min(Heroes.size(), presets.size()));
    // With eight slots and eight presets, a LastHero of 7 is kept, while 8 or -1 falls back to 0.
    const int last = profile.LastHero >= 0 && profile.LastHero < count ? profile.LastHero : 0;
    for (int i = 0; i < count; ++i) {
        auto* slot = Heroes[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        const auto& preset = presets[static_cast<std::size_t>(i)];
        // The projection compares nicknames through the hero pointers; without a match the slot
        // shows the bare preset.
        auto own = std::ranges::find(profile.Heroes, preset->Nickname, &Hero::Nickname);
        slot->Initialize(own != profile.Heroes.end() ? *own : preset);
        if (auto* toggle = slot->Toggle.Get()) toggle->SetIsOn(i == last);
        slot->OnSelect(i == last);
    }
    // An already-on toggle fires nothing: the biography is shown here as well.
    if (count > 0) Describe(last);
    // The presets breathe out of step with each other.
    engine::ExecuteInNextUpdate(*this, [this] {
        for (const auto& handle : Heroes) {
            auto* slot = handle.Get();
            auto* figure = slot ? slot->Instance.Get() : nullptr;
            if (!figure) continue;
            figure->Figure().Play("Idle");
            // Each figure skips ahead by its own random number of thousandths.
            if (auto* animator = figure->Figure().GetAnimator())
                animator->Advance(static_cast<float>(CRandom::Next(1000)) / 1000);
        }
    });
}

void HeroSelect::Play() {
    if (_index >= PlayableHeroes) {
        Dialog::Instance->ShowMessage(LockedMessage, nullptr, nullptr);
        return;
    }
    auto& profile = *Profile::Instance;
    const auto& preset = *GameParams::Instance->StartHeroes.at(static_cast<std::size_t>(_index));
    const std::string nickname = preset.Nickname;
    // Kept with the new hero's save: the training's end reloads the profile, which would lose it.
    profile.LastHero = _index;
    auto own = std::ranges::find(profile.Heroes, nickname, &Hero::Nickname);
    if (own != profile.Heroes.end()) {
        Profile::LoadHero(*own);
        Map::Instance->Open();
    } else {
        profile.CreateHero(NewHero(preset));
        profile.Save();
        // Counted after CreateHero, so one hero in the list means that the new one is the first.
        if (profile.Heroes.size() == 1) {
            Battle::Location = Training::MakeLocation();
            Navigator::Instance->LoadScene("Battle");
        } else {
            Map::Instance->Open();
        }
        Events::Event("CreateHero", "Nickname", nickname);
    }
}

}  // namespace thornvale
