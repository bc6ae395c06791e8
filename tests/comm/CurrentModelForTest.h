#pragma once
#include "comm/wire/CurrentSysExModel.h"

namespace commtest
{
// Makes `model` the connected device's model for a test's scope and puts the previous one back after.
class CurrentModelForTest
{
public:
    explicit CurrentModelForTest(uint8_t model) : m_previous(comm::GetCurrentSysExModel())
    {
        comm::SetCurrentSysExModel(model);
    }
    ~CurrentModelForTest() { comm::SetCurrentSysExModel(m_previous); }
    CurrentModelForTest(const CurrentModelForTest&) = delete;
    CurrentModelForTest& operator=(const CurrentModelForTest&) = delete;

private:
    uint8_t m_previous;
};
}
