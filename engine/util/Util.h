// Generic helpers: conversion, best-element search, lazily filled lists and random picks.
#pragma once

#include "engine/Prelude.h"
#include "platform/base/Handle.h"
#include "platform/base/RandomSource.h"

#include <algorithm>
#include <compare>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

namespace NimboEngine::Util {

// A search answers a pointer to an element of the range it was given, or null.
template <class Range>
using ElementPtr = std::add_pointer_t<std::ranges::range_reference_t<Range>>;

// An empty callback is skipped, but a lazy range is still walked.
template <std::ranges::range Range, class Callback>
void ForEach(Range&& range, Callback&& callback)
{
    for (auto&& element : range)
    {
        if constexpr (requires { callback == nullptr; } && !std::is_empty_v<std::remove_cvref_t<Callback>>)
        {
            if (callback == nullptr)
                continue;
        }
        std::invoke(callback, element);
    }
}

// Between numbers and enumerations.
template <class T, class From>
requires std::is_enum_v<From> || std::is_integral_v<From>
constexpr T Cast(From value)
{
    return static_cast<T>(value);
}

// Null stays null; an object that is not a T throws std::bad_cast.
template <class T, class From>
T* Cast(From* object)
{
    return object ? &dynamic_cast<T&>(*object) : nullptr;
}

// Both include equality, so the last of several equal keys wins.
constexpr bool GreaterThan(double l, double r)
{
    return l >= r;
}

constexpr bool LessThan(double l, double r)
{
    return l <= r;
}

template <std::ranges::range Range, class Key, class Better>
ElementPtr<Range&> FindBest(Range& range, Key key, Better better, double bestKey)
{
    ElementPtr<Range&> best = nullptr;
    for (auto& element : range)
    {
        const auto elementKey = static_cast<double>(std::invoke(key, element));
        if (better(elementKey, bestKey))
        {
            best = &element;
            bestKey = elementKey;
        }
    }
    return best;
}

// An element with a negative key never wins.
template <std::ranges::range Range, class Key>
ElementPtr<Range&> MaxT(Range& range, Key key)
{
    return FindBest(range, key, GreaterThan, 0);
}

template <std::ranges::range Range, class Key>
ElementPtr<Range&> MinT(Range& range, Key key)
{
    return FindBest(range, key, LessThan, std::numeric_limits<double>::infinity());
}

// The element at `index`. A list that is too short is padded with created elements; an empty pointer at the index
// is shifted one place on to make room for a created one.
template <class List, class Creator>
typename List::reference GetOrCreate(List& list, std::size_t index, Creator creator)
{
    while (list.size() <= index)
        list.push_back(creator());
    if constexpr (requires { list[index] == nullptr; })
    {
        if (list[index] == nullptr)
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), creator());
    }
    return list[index];
}

template <class List>
typename List::reference GetOrCreate(List& list, std::size_t index)
{
    using Element = typename List::value_type;
    if constexpr (requires { typename Element::element_type; })
        return GetOrCreate(list, index, [] { return Element(std::make_unique<typename Element::element_type>()); });
    else
        return GetOrCreate(list, index, [] { return Element{}; });
}

// One of the first `count` elements. A range that does not know its size gives null when the draw lies past its end.
template <std::ranges::range Range>
ElementPtr<Range&> Random(Range& range, int count)
{
    if constexpr (std::ranges::sized_range<Range>)
        count = std::min(count, static_cast<int>(std::ranges::size(range)));
    if (count <= 0)
        return nullptr;

    const int position = GameRandom().Range(0, count);
    const auto picked = std::ranges::next(std::ranges::begin(range), position, std::ranges::end(range));
    return picked == std::ranges::end(range) ? nullptr : &*picked;
}

template <std::ranges::sized_range Range>
ElementPtr<Range&> Random(Range& range)
{
    return Random(range, static_cast<int>(std::ranges::size(range)));
}

template <class T>
bool IsDestroyed(const Handle<T>& component)
{
    return !component;
}

// A stable sort that allocates nothing and is linear on a short list that is nearly in order. `compare` answers as
// <=> does.
template <class T, class Compare>
void StableSort(std::vector<T>& items, Compare compare)
{
    for (std::size_t sorted = 1; sorted < items.size(); ++sorted)
    {
        for (std::size_t i = sorted; i > 0 && std::is_lt(compare(items[i], items[i - 1])); --i)
            std::swap(items[i], items[i - 1]);
    }
}

} // namespace NimboEngine::Util
