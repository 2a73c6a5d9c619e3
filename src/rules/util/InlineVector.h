/*
 * Keeps up to Capacity values inside the object, where a count marks how many leading slots are
 * live. Adding writes at the count and raises it; removing lowers it, after erase has closed the
 * gap. Iteration, search and comparison stop at the count, so what lies beyond it is never read as
 * content. Indexing and the end accessors check nothing: the caller keeps to live positions.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>

namespace Brimwick::Utils {

// A vector with a fixed capacity stored in place, so that a match state made of
// them copies with no allocation. Growing past the capacity is a logic error.
template <typename T, std::size_t Capacity>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>, "kept trivially copyable so states copy as plain values");

  public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr InlineVector() = default;
    constexpr InlineVector(std::initializer_list<T> values) {
        for (const T& item : values) {
            push_back(item);
        }
    }

    constexpr void push_back(const T& item) {
        // Tested before the write, so a throw leaves the contents as they were.
        if (count == Capacity) {
            throw std::length_error("InlineVector capacity exceeded");
        }
        items[count++] = item;
    }
    // Must not be called when empty: the count is unsigned and would wrap.
    constexpr void pop_back() { --count; }
    constexpr void clear() { count = 0; }
    constexpr void resize(std::size_t size, const T& fill = T{}) {
        if (size > Capacity) {
            throw std::length_error("InlineVector capacity exceeded");
        }
        // Runs only when growing: from 2 to 4 it fills slots 2 and 3. Shrinking just lowers the
        // count.
        for (std::size_t i = count; i < size; ++i) {
            items[i] = fill;
        }
        count = size;
    }
    constexpr iterator erase(const_iterator position) {
        auto index = static_cast<std::size_t>(position - begin());
        // Erasing index 1 of {a, b, c} copies c over b; the count then drops to 2.
        std::copy(begin() + index + 1, end(), begin() + index);
        --count;
        return begin() + index;
    }
    constexpr void EraseAt(std::size_t index) { erase(begin() + index); }

    [[nodiscard]] constexpr std::size_t size() const { return count; }
    [[nodiscard]] constexpr bool empty() const { return count == 0; }
    [[nodiscard]] static constexpr std::size_t capacity() { return Capacity; }

    constexpr T& operator[](std::size_t index) { return items[index]; }
    constexpr const T& operator[](std::size_t index) const { return items[index]; }
    constexpr T& front() { return items[0]; }
    constexpr const T& front() const { return items[0]; }
    constexpr T& back() { return items[count - 1]; }
    constexpr const T& back() const { return items[count - 1]; }

    constexpr iterator begin() { return items.data(); }
    constexpr iterator end() { return items.data() + count; }
    constexpr const_iterator begin() const { return items.data(); }
    constexpr const_iterator end() const { return items.data() + count; }

    [[nodiscard]] constexpr bool Contains(const T& item) const {
        return std::find(begin(), end(), item) != end();
    }

    // Leftovers of removed elements do not count, nor does the order of past changes.
    friend constexpr bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    std::array<T, Capacity> items{};
    std::size_t count = 0;
};

}  // namespace Brimwick::Utils
