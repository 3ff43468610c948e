#pragma once
// Constant tables of the avatar look.

// The avatar pictures by icon index: 0..9 "Icons/Male1.png" .. "Icons/Male10.png", 10..19
// "Icons/Female1.png" .. "Icons/Female10.png".
extern const char* const AvatarIconImageNames[20];

// The names of the 60 pose slots; slots 0 and 1 have none (they refer to the body mesh's poses
// 0 and 1 by position).
extern const char* const PoseSlotNames[60];
