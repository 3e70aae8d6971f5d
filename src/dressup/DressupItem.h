#pragma once
// One entry of the dress-up catalogue: its integer id, the tab it is worn from, its name, whether it
// starts locked, the colour the stand-in drawing gives it, and the names of the pieces the assembly
// game builds it from. The character kit's sprite collection will supply the pieces' pictures.

#include <string>
#include <vector>

namespace thornvale::dressup {

struct DressupItem {
    int Id = 0;
    std::string Tab;
    std::string Name;
    bool Locked = false;
    std::string Color = "#FFFFFF";
    std::vector<std::string> Pieces;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Tab", Tab);
        v("Name", Name);
        v("Locked", Locked);
        v("Color", Color);
        v("Pieces", Pieces);
    }
};

}  // namespace thornvale::dressup
