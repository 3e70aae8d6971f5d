#pragma once
// The JSON readers and writers of the game's records are compiled once, in RecordJson.cpp, and not
// again in every file that reads or writes one: a reader of the balance container alone would
// otherwise compile the readers of every record it holds. Include this header wherever a record
// goes to or from JSON; a file that does not still works, only slower to compile.

#include "engine/core/Json.h"
#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/data/Profile.h"
#include "game/data/Quest.h"

ENGINE_JSON_RECORD(extern, thornvale::GameParams)
ENGINE_JSON_RECORD(extern, thornvale::HumanoidAppearanceTable)
ENGINE_JSON_RECORD(extern, thornvale::Profile)
ENGINE_JSON_RECORD(extern, thornvale::Hero)
ENGINE_JSON_RECORD(extern, thornvale::HumanoidParams)
ENGINE_JSON_RECORD(extern, thornvale::CreatureState)
ENGINE_JSON_RECORD(extern, thornvale::Moveset)
ENGINE_JSON_RECORD(extern, thornvale::ItemParams)
ENGINE_JSON_RECORD(extern, thornvale::Item)
ENGINE_JSON_RECORD(extern, thornvale::Location)
ENGINE_JSON_RECORD(extern, thornvale::EnemyGroup)
ENGINE_JSON_RECORD(extern, thornvale::Quest)
