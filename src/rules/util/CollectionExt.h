#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Brimwick::Ext {

// Removes the element at an index, moves the later ones forward and fills the freed
// last slot with `empty`; the container keeps its length.
template <typename Container, typename T>
auto RemoveAndShift(Container& data, std::size_t removedIndex, const T& empty) {
    auto removed = data[removedIndex];
    for (std::size_t i = removedIndex; i + 1 < data.size(); ++i) {
        data[i] = data[i + 1];
    }
    data[data.size() - 1] = empty;
    return removed;
}

template <typename Container>
auto GetAndRemoveAt(Container& list, std::size_t index) {
    auto element = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return element;
}

template <typename Container>
auto GetAndRemoveLast(Container& list) {
    auto element = std::move(list.back());
    list.pop_back();
    return element;
}

// The element `offset` places before the last one; offset 0 is the last element.
template <typename Container>
const auto& Last(const Container& list, std::size_t offset = 0) {
    return list[list.size() - 1 - offset];
}

}  // namespace Brimwick::Ext
