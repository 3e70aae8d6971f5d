#pragma once
// A small, self-contained game world for the rule tests: a fresh run with a default balance
// container whose item database the test fills, the item lookup installed, and no profile.

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/RunState.h"
#include "game/data/Profile.h"

namespace thornvale {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRunState();
        GameParams::Instance = std::make_shared<GameParams>();
        GameParams::Instance->Items.emplace();
        Engine::OverrideItemParams();
    }

    void TearDown() override { ResetRunState(); }

    ItemParamsPtr AddParams(const std::string& id, ItemType type, ItemClass itemClass,
                            std::initializer_list<Property> properties, int weight = 0, int level = 0) {
        auto params = std::make_shared<ItemParams>();
        params->Id = id;
        params->Type = type;
        params->Class = itemClass;
        params->Properties = properties;
        params->Weight = weight;
        params->Level = level;
        GameParams::Instance->Items->push_back(params);
        return params;
    }

    static ItemPtr MakeItem(const std::string& id, int count = 1) { return std::make_shared<Item>(id, count); }
};

}  // namespace thornvale
