#pragma once
// One entry of the dress-up catalogue: its integer id, the tab it is worn from, its name, the entry
// of the character kit's sprite collection that draws it, whether it starts locked, the colour a
// tinted body part starts with, and the names of the pieces the assembly game builds it from.

#include <string>
#include <vector>

namespace thornvale::dressup {

struct DressupItem {
    int Id = 0;
    std::string Tab;
    std::string Name;
    // The entry's name in the collection group of its tab; empty for a part left off (bald).
    std::string Kit;
    bool Locked = false;
    std::string Color = "#FFFFFF";
    std::vector<std::string> Pieces;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Tab", Tab);
        v("Name", Name);
        v("Kit", Kit);
        v("Locked", Locked);
        v("Color", Color);
        v("Pieces", Pieces);
    }
};

}  // namespace thornvale::dressup
