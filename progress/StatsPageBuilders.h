#pragma once
// The statistics pages shared by many machines. Each builder appends the rows of one record to a
// page (StatsPageLines), the common slot rows first; a tab splits label and value.
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageLines.h"

// Appends a record's rows in the given colour (r, g, b, a); `record` is the record's byte image.
using BuildStatsPageFunction = void (*)(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

// The common rows of every slot machine, from the 88-byte head.
void AppendSlotStatsLines(const SlotStatsRecord* record, StatsPageLines* lines, float r, float g, float b, float a);

// The text after "Time Played:\t" for a number of seconds.
std::string FormatStatsTimePlayed(uint32_t seconds);

void BuildPlainStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// Common rows, then the video-layout bonus block at 88 as bonus rounds / free-spin rounds.
void BuildBonusStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
void BuildFreeSpinStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// Common rows, then the mechanical-layout bonus block at 88.
void BuildMechanicalBonusStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
