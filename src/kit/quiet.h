// A scoped hold on a notification counter: while a control or form fills itself, the notifications its own
// writes raise are ignored. The counter is above 0 while any hold lasts; holds nest.
#pragma once

namespace kit {

class Quiet {
public:
    explicit Quiet(int& counter) : m_counter(counter) { ++m_counter; }
    ~Quiet() { --m_counter; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int& m_counter;
};

}  // namespace kit
