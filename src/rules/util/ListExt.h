#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace Brimwick::Ext {

// Takes the last element off a list that is used as a stack. The list must not be empty.
template <typename List>
auto GetAndRemoveLast(List& list) {
    auto element = std::move(list.back());
    list.pop_back();
    return element;
}

// Takes the element at `index` out of a list; the later ones move up. `index` must be valid.
template <typename List>
auto GetAndRemoveAt(List& list, std::size_t index) {
    auto at = std::next(list.begin(), static_cast<std::ptrdiff_t>(index));
    auto element = std::move(*at);
    list.erase(at);
    return element;
}

}  // namespace Brimwick::Ext
