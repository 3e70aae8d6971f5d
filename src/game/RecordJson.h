#pragma once
// The JSON reader and writer of the game's records are compiled once, each in the source file of
// its record (named below), and not again in every file that reads or writes one: a reader of the
// balance container alone would otherwise compile the readers of every record it holds. Include
// this header wherever a record goes to or from JSON; a file that does not still works, only slower
// to compile.

#include "engine/core/Json.h"
#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/data/Profile.h"
#include "game/data/Quest.h"

ENGINE_JSON_RECORD(extern, thornvale::GameParams)               // GameParams.cpp
ENGINE_JSON_RECORD(extern, thornvale::HumanoidAppearanceTable)  // HumanoidAppearanceTable.cpp
ENGINE_JSON_RECORD(extern, thornvale::Profile)                  // data/Profile.cpp
ENGINE_JSON_RECORD(extern, thornvale::Hero)                     // data/Hero.cpp
ENGINE_JSON_RECORD(extern, thornvale::HumanoidParams)           // data/Hero.cpp
ENGINE_JSON_RECORD(extern, thornvale::CreatureState)            // data/CreatureState.cpp
ENGINE_JSON_RECORD(extern, thornvale::Moveset)                  // data/CreatureState.cpp
ENGINE_JSON_RECORD(extern, thornvale::ItemParams)               // data/ItemParams.cpp
ENGINE_JSON_RECORD(extern, thornvale::Item)                     // data/Item.cpp
ENGINE_JSON_RECORD(extern, thornvale::Location)                 // data/Location.cpp
ENGINE_JSON_RECORD(extern, thornvale::EnemyGroup)               // data/Location.cpp
ENGINE_JSON_RECORD(extern, thornvale::Quest)                    // data/Quest.cpp
