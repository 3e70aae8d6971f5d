#pragma once
// One entry of the dress-up catalogue: its integer id, the tab it is worn from, its name, the entry
// of the character kit's sprite collection that draws it (and whose pieces the assembly game builds
// it from), whether it starts locked, and the colour a tinted body part starts with.

#include <string>

namespace thornvale::dressup {

struct DressupItem {
    int Id = 0;
    std::string Tab;
    std::string Name;
    // The entry's name in the collection group of its tab; empty for a part left off (bald).
    std::string Kit;
    bool Locked = false;
    std::string Color = "#FFFFFF";

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Tab", Tab);
        v("Name", Name);
        v("Kit", Kit);
        v("Locked", Locked);
        v("Color", Color);
    }
};

}  // namespace thornvale::dressup
