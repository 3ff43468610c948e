#pragma once
// Every machine the game registers, in both money worlds, named as the leave test's table names it
// (FeatureLeaveRow.h): the cases of the tests that go over every machine.
#include "slots/video/VideoSlotEnums.h"

class HeadlessMachineDriver;

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct RegisteredMachineCase {
    int32_t gameId = 0;
    std::string machine;
    int world = RealWorld;
};

void PrintTo(const RegisteredMachineCase& c, std::ostream* os);

// The Real World's cases first, each world in the order the machines are registered.
std::vector<RegisteredMachineCase> RegisteredMachineCases();

// "Marloch_RealWorld": a case's name for a parameterised test.
std::string RegisteredMachineCaseName(const RegisteredMachineCase& c);

// The machines that wait for a click once the money is in before they take a bet: the click, made
// on the driven machine (nothing for the other machines). The names of the machines that wait so.
void MakeOpeningClick(HeadlessMachineDriver& driver, const std::string& machine);
std::vector<std::string> MachinesWithAnOpeningClick();
