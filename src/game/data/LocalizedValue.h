#pragma once

#include <string>

namespace thornvale {

class LocalizedValue {
public:
    std::string Language;  // a language name, such as "English"
    std::string Value;

    template <class V>
    void Visit(V& v) {
        v("Language", Language);
        v("Value", Value);
    }
};

}  // namespace thornvale
