#pragma once
// JSON arrays as text through the record reader and writer, which work on objects: the array travels
// inside a one-member wrapper object {"Items": [...]}.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace thornvale {

class JsonHelper {
public:
    template <class T>
    class Wrapper {
    public:
        std::vector<T> Items;

        template <class V> void Visit(V& v) { v("Items", Items); }
    };

    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return engine::ReadJsonText<Wrapper<T>>("{\"Items\":" + std::string(json) + "}").Items;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& list) {
        auto text = engine::WriteJsonText(Wrapper<T>{list});
        // Cut the wrapper: {"Items": at the front (9 characters) and } at the end.
        return text.substr(9, text.size() - 10);
    }
};

}  // namespace thornvale
