// A location's JSON form is compiled here once, for the balance container and the sheet import.

#include "game/RecordJson.h"

ENGINE_JSON_RECORD(, thornvale::Location)
ENGINE_JSON_RECORD(, thornvale::EnemyGroup)
