#pragma once
// Saving the character under a name: not empty, not only spaces; a name taken (ignoring case) asks
// before it replaces the saved one. The name field is edited while the screen is open.

#include "dressup/DressupScreen.h"
#include "dressup/NameField.h"

namespace thornvale::dressup {

class SaveScreen : public DressupScreen {
public:
    engine::Handle<NameField> Field;

    std::string ClassName() const override { return "SaveScreen"; }
    void Save();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void Store(const std::string& name);
};

}  // namespace thornvale::dressup
