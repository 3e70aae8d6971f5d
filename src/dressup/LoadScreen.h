#pragma once
// The saved characters as a list of choices, the first one selected: load the selected one into
// the editor, or delete it after asking. An empty list selects nothing.

#include <optional>
#include <string>

#include "dressup/DressupScreen.h"
#include "engine/core/Transform.h"
#include "engine/ui/ToggleGroup.h"

namespace thornvale::dressup {

class LoadScreen : public DressupScreen {
public:
    engine::Handle<engine::GameObject> List;
    engine::Handle<engine::ToggleGroup> Group;
    engine::Handle<engine::GameObject> EmptyNote;

    std::string ClassName() const override { return "LoadScreen"; }
    void Select(const std::string& name);
    const std::optional<std::string>& Selection() const { return _selection; }
    void Load();
    void Delete();

protected:
    void OnOpen() override;

private:
    void Rebuild();

    std::optional<std::string> _selection;
};

}  // namespace thornvale::dressup
