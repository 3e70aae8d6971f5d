#pragma once
// What one run of the game keeps in statics: the balance parameters, the profile and its current
// hero, the item lookup and its cache, the screen lists, the errors no message box has shown yet,
// the navigator's start request, the battle's location and ad bonus, the story dialog to play,
// the localisation table and language, the time scale, the battle's
// unit registry and any forced chance rolls. The scene singletons (Menu::Instance and
// the like) need no line here: each clears itself when its object is freed.
//
// ResetRunState leaves all of it as a new run finds it. The game's composition root calls it
// before a run; tests call it around theirs, so no test sees what another left. Counters whose
// values must never repeat within a process (ids) keep counting.

namespace thornvale {

void ResetRunState();

}  // namespace thornvale
