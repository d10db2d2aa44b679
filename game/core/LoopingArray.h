// A ring buffer that keeps the latest values.
#pragma once

#include <vector>

namespace Nimbo {

template <class T>
class LoopingArray
{
public:
    // `size` is at least 1.
    explicit LoopingArray(int size) : _data(size, T{}) {}

    void Append(T element)
    {
        _data[_headPointer] = std::move(element);
        _headPointer = (_headPointer + 1) % Count();
    }

    // 0 is the newest. A slot that was never written holds the default value.
    const T& operator[](int age) const { return _data[(_headPointer - 1 - age % Count() + Count()) % Count()]; }
    // The capacity, however many were appended.
    int Count() const { return static_cast<int>(_data.size()); }

private:
    std::vector<T> _data;
    int _headPointer = 0;
};

} // namespace Nimbo
