// The JSON readers and writers of the records listed in RecordJson.h, compiled here and nowhere else.

#include "game/RecordJson.h"

ENGINE_JSON_RECORD(, thornvale::GameParams)
ENGINE_JSON_RECORD(, thornvale::HumanoidAppearanceTable)
ENGINE_JSON_RECORD(, thornvale::Profile)
ENGINE_JSON_RECORD(, thornvale::Hero)
ENGINE_JSON_RECORD(, thornvale::HumanoidParams)
ENGINE_JSON_RECORD(, thornvale::CreatureState)
ENGINE_JSON_RECORD(, thornvale::Moveset)
ENGINE_JSON_RECORD(, thornvale::ItemParams)
ENGINE_JSON_RECORD(, thornvale::Item)
ENGINE_JSON_RECORD(, thornvale::Location)
ENGINE_JSON_RECORD(, thornvale::EnemyGroup)
ENGINE_JSON_RECORD(, thornvale::Quest)
