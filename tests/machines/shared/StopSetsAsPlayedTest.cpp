// A stop set is priced as play pays it, on every machine the game registers and in both money worlds.
//
// Play lands on chosen stops through the machine's own play path: the developer panel's reel-stop
// sliders put each reel one stop before the wanted one, step stops is ticked, and the spin (the play
// button at the least bet and lines, max bet at the most) turns the reels as a player's spin does and
// lands them on the stops; the developer outcomes land where the machine's own tables put them (the
// number key, then B). The spin then plays out whatever it wins (a choice the machine waits for is
// taken by the developer's insta-spin), and every record its evaluations made (EvaluateSpin, watched
// through WatchSpinEvaluations: the spin's own, and any a feature makes of the same spin after it) is
// compared, one for one, with the records `EvaluateStops` gives for the stops the reels showed at the
// spin's bet and lines: every line win, every scatter win with its multiplier, every other record.
//
// Each stop set is priced three times: on the machine as the last spin left it (before it is played),
// on the machine that has just played it, and on a fresh machine of the same kind that has played
// nothing; so nothing a spin leaves behind can change the price of the next stop set. A machine whose
// pays read a state of its own besides the stops (SpinPriceState: a draw the spin makes as it starts,
// sticky wilds, a roaming frame...) is priced with the state its spin pays with set on the pricing
// machine (table PricedStates): the state the test's driver read as the reels landed, or as the spin
// left it where the spin's own draw sets the state it pays with (a pick), never the state the
// evaluation itself read, so that a spin paid with the wrong state fails; it is not priced before its
// spin, whose state is not drawn yet.
//
// The stop sets, for each machine and world, found from the strips alone:
//   - for each symbol that can start or change a pay beyond the line pays (a symbol the machine names
//     in a role, a symbol without a line pay, a symbol missing from some reel): the symbol on every
//     reel that holds it (two ways, the rows apart), on each such reel alone, and on the first two,
//     three... of those reels (the trigger counts);
//   - each pair of those symbols together (each given the reels both hold in turn);
//   - every developer outcome (keys 1 to 6);
//   - RandomStopSets stop sets drawn by the test's own generator.
// Every one is played at the least bet and lines and at the most. The free spins of the first rounds
// each case wins land on random stops of the free-spin strips the same way and are priced on the
// machine in its free spins, the state that is part of their price (the free-spin strips and
// multipliers) being that machine's own.
//
// The only pays set aside are those a draw made after the stops decides (a pick, a wheel, a random
// wild, a respin), each named in table DrawnPays with its draw. That they are drawn is checked too:
// every stop set a row set aside is played again at several seeds of the generator, the state its spin
// landed with held; one whose set-aside pay is the same at every seed is not drawn there, and play's
// records, that pay among them, must be what EvaluateStops prices; a row drawn on none of its stop
// sets fails.
#include "RegisteredMachineCases.h"
#include "StopSetMaker.h"

#include "app/GameFactory.h"
#include "app/MachineRegistrations.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "machines/shared/SpinPriceState.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace StopSetsAsPlayedTesting {

// Frames of 50 ms: each frame moves a turning reel on by one cell, as the motion allows no more.
constexpr uint32_t FrameMs = 50;
constexpr int RandomStopSets = 1000;
// Where the machine waits this long with nothing changing, it waits for the player: the insta-spin
// takes the choice.
constexpr uint32_t StallMs = 4000;
constexpr uint32_t ScreenMs = 60000;
constexpr int MaxSpinFrames = 40000;
// Failures shown in full per case; the rest are counted.
constexpr int ShownFailures = 8;
// The free-spin rounds of a case whose free spins land on chosen stops.
constexpr int MaxChosenFreeSpinRounds = 4;
// Every stop set a drawn pay was set aside on is played again at DrawnPaySeeds seeds of the generator
// (the state its spin paid with held), and at more, up to DrawnPayMoreSeeds (or the row's own `seeds`,
// where one outcome of its draw comes far more often than the others), where it paid the same at each
// of those (a draw of few outcomes).
constexpr int DrawnPaySeeds = 5;
constexpr int DrawnPayMoreSeeds = 10;

// What a draw made after the stops decides, set aside from the comparison.
enum class Drawn {
    // Play's records whose text starts with `text`: a feature's award.
    Award,
    // A spin that went through `phase` (or wrote `log`): the line records of both readings, whose
    // symbols the feature turned by a draw.
    SpinLines,
    // A spin that went through `phase`: play's evaluations after the spin's own, of reels or symbols
    // drawn anew.
    LaterEvaluations,
    // A spin that went through `phase`: every record of both readings.
    WholeSpin,
    // A spin that went through `phase`: the cells of the stops' wins stay and the other cells are drawn
    // again (as long as new wins come): every record the stops price is play's too, on the same line
    // (or of the same scatter kind), its run and pay as long at least; what play pays beyond is drawn.
    RespunCells,
    // Play's evaluations after the spin's own are spins of their own the machine makes on drawn stops:
    // each is priced at the stops it landed on.
    LaterSpins,
    // Play's records of amount 0 whose text starts with `text`: notes of what a free spin adds to its
    // round (spins, a multiplier for the spins after it), no pay; a record so named that pays
    // anything is compared as any other.
    Note,
};

struct DrawnPay {
    const char* machine;
    Drawn kind;
    const char* text; // Award: the records' text begins with it
    int phase;        // the phase the feature runs in; -1: none
    const char* log;  // SpinLines: a developer log line holding it says the feature ran (or null)
    const char* draw; // what makes it random
    // A play of the same stops again draws it anew (checked): false where the draw stands for several
    // spins, or is the player's choice the insta-spin makes alike every time (said in `draw`).
    bool drawnAgain = true;
    // The most seeds a stop set that paid the same at each seed so far is played at: more than
    // DrawnPayMoreSeeds where one outcome of the draw comes far more often than the others (said in
    // `draw`), so that a run of it is not taken for a pay the stops fix.
    int seeds = 0;
};

constexpr const char* FreeSpinsDraw = "the free spins' stops, drawn as each free spin turns";

const DrawnPay DrawnPays[] = {
    {"Ambroseth", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Ashmeric", Drawn::Award, "Bonus Paid:", -1, nullptr, "the acorn equation bonus: the acorns the player picks"},
    {"Ashmeric", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Ashmeric", Drawn::Award, "Spins Added:", -1, nullptr, "free spins a free spin's own drawn stops add"},
    {"Bastrel", Drawn::Award, "Free Spins Paid:", -1, nullptr,
     "the gig's spins, drawn as each turns, and the gig the player picks on the map"},
    {"Beldrossa", Drawn::Award, "Bonus Paid:", -1, nullptr, "the turkey shoot: the turkeys the player shoots"},
    {"Beldrossa", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the turkey hunt: the shots each turkey needs, (RandomUInt32 & 3) + 1, its multiplier"},
    {"Brackwen", Drawn::Award, "Bonus Paid:", -1, nullptr, "the fruit basket: the baskets the player picks"},
    {"Brenlock", Drawn::Award, "Bonus Paid:", -1, nullptr, "the drilling bonus: the spots the player drills"},
    {"Brimmock", Drawn::Award, "Free Spins Paid:", -1, nullptr,
     "the free game: the shield the player picks, then its spins' drawn stops"},
    {"Brimmock", Drawn::Award, "In Game Paid:", -1, nullptr, "the shield pick of the free spins: the shields picked"},
    {"Brontavel", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the bonus map: the rooms the player opens and the connect-four opponent's moves"},
    {"Caldrex", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Caldrex2", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Caldrex2", Drawn::Award, "Multiplier Increased:", -1, nullptr,
     "the cell awards dealt to the Bonus symbols of a free spin"},
    {"Callisvane", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the Raven or Pit bonus, chosen by RandomUInt32 & 1, and its picks"},
    {"Callisvane", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the heart: the cell drawn (RandomUInt32 % 5, % 3) whose symbol turns wild everywhere"},
    {"Cambrisk", Drawn::Award, "Bonus Paid:", -1, nullptr, "the purse bonus: the purses the player picks"},
    {"Crandle", Drawn::Award, "Bombing Bonus Paid:", -1, nullptr,
     "the bombing bonus: the prizes dealt to the cells before the player drops the bombs"},
    {"Crandle", Drawn::Award, "Bonus Paid:", -1, nullptr, "the bomb factory: the bombs the player picks"},
    {"Cravennel", Drawn::Award, "Bonus Paid:", -1, nullptr, "the Puffer bonus: the puffers the player picks"},
    {"Cravennel", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the Bubble Spins: their reels' drawn stops"},
    {"Crostell", Drawn::Award, "Bonus Paid:", -1, nullptr, "the storybook bonus: the chapters' picks"},
    {"Crostell", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Crostell", Drawn::Award, "Stalk Growth:", -1, nullptr, "the beanstalk's growth in the storybook's drawn spins"},
    {"Culvane", Drawn::RespunCells, nullptr, PhaseInGameBonus, nullptr,
     "the freeze re-spins: the cells of the stops' wins freeze and the other cells draw stops of their own again, as "
     "long as new wins come; the grid they leave is paid"},
    {"Dessimer", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Dessimer", Drawn::Award, "Scatter Spins Paid:", -1, nullptr, "the scatter spins' drawn stops"},
    {"Didivizadev", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Dravennik", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Dravennik", Drawn::Award, "Pick 'Em Bonus Paid:", -1, nullptr, "the pick bonus: the prizes the player picks"},
    {"Dravennik", Drawn::LaterSpins, nullptr, -1, nullptr,
     "the automatic spin of the two-step trigger (the bonus symbol on the third reel): its stops are drawn"},
    {"DrovecantRemastered", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the pizza order bonus: the toppings the player picks"},
    {"Dulgarth", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the quiz: the questions drawn and the answers given (the insta-spin strikes never, so three times in four the "
     "first answer is wrong and the consolation prize is paid)",
     true, 40},
    {"Dunmorrow", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Dunvarrow", Drawn::Award, "Bonus Game Paid:", -1, nullptr, "the Army, Marines or Air Force bonus: its picks"},
    {"Dunvarrow", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the Navy free spins' stops and the cannon's blasts"},
    {"Ennisk", Drawn::Award, "Bonus Paid:", -1, nullptr, "the fishing bonus: the fish the player catches"},
    {"Ennisk", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the multiplier fish: the multiplier it draws"},
    {"Errisketh", Drawn::Award, "Bonus Paid:", -1, nullptr, "the locker bonus: the lockers the player opens"},
    {"Errisketh", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the rampage: each thrown nerd's landing cell (RandomUInt32 % 5, % 4) turns wild (at one line it seldom moves the "
     "pay)",
     true, 40},
    {"Farrowind", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the free games: their kind and their stops"},
    {"Fennimar", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Ferrowick", Drawn::Award, "Hot Dog Bonus Paid:", -1, nullptr, "the Hot Dog round: its picks"},
    {"Ferrowick", Drawn::Award, "Trash Can Bonus Paid:", -1, nullptr, "the Trash Can round: its picks"},
    {"Flimmet", Drawn::Award, "Bonus Paid:", -1, nullptr, "the drum circle: the drums the player plays"},
    {"Fobrinet", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Fobrinet", Drawn::Award, "In Game Bonus Paid:", -1, nullptr,
     "the scatter multiplier bonus: the multiplier it draws"},
    {"Frellisk", Drawn::Award, "Bonus Paid:", -1, nullptr, "the duet: the notes the player plays"},
    {"Frellisk", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Frellisk", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the hearts: each lands on a row of reel 3 drawn by RandomUInt32 % rows"},
    {"Gallivrin", Drawn::Award, "Free Spins Paid:", -1, nullptr,
     "the wild the player picks, then the free spins' stops"},
    {"Gallivrin", Drawn::LaterEvaluations, nullptr, PhaseExtraFeature, nullptr,
     "the huff and puff: the Mystery's symbol and the symbols the wolf's blows reveal are drawn, and the revealed "
     "screen is paid again"},
    {"Gilvane", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Gorvessa", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Gravenor", Drawn::Award, "Bonus Paid:", -1, nullptr, "the balloon-pop bonus: the balloons the player pops"},
    {"Grisembre", Drawn::Award, "Free Spins Paid:", -1, nullptr,
     "the symbol spin's drawn spin type, then the free spins' stops"},
    {"Grisembre", Drawn::LaterEvaluations, nullptr, PhaseExtraFeature, nullptr,
     "the mirror: the side each mirror of reels 2 to 4 flips to (RandomUInt32 & 1), the window then paid again"},
    {"Harrowel", Drawn::Award, "Harrowel Paid:", -1, nullptr, "the long drive: where the ball lands"},
    {"Harrowel", Drawn::Award, "Hole in One Paid:", -1, nullptr, "the hole in one: the shot's drawn outcome"},
    {"Harrowel", Drawn::Award, "Putt for Dough Paid:", -1, nullptr, "the putt for dough: the putts' drawn outcomes"},
    {"Hasketh", Drawn::Award, "Free Spins Paid:", -1, nullptr,
     "the scatter respins' stops: a reel not held shows a new scatter at only a few of its 64 stops", true, 40},
    {"HaverelRemastered", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the fruit pick and its spins"},
    {"Hemberlin", Drawn::Award, "Bonus Paid:", -1, nullptr, "the photo bonus: the photos the player takes"},
    {"Hesterwick", Drawn::Award, "Bonus Paid:", -1, nullptr, "the bingo round: the balls drawn"},
    {"Istermere", Drawn::Award, "Free Spins Paid:", -1, nullptr,
     "the cauldron's multipliers and the free spins' stops"},
    {"Istermere", Drawn::Award, "Ingredients Gathered:", -1, nullptr,
     "the ingredient gathering: the ingredients drawn"},
    {"Istermere", Drawn::SpinLines, nullptr, -1, "Istermere voodoo wild reels",
     "the voodoo potion's free spins: the reels turned wild after the reels stop (RandomUInt32 % 100 draws how many, "
     "RandomUInt32 % 5 which)"},
    {"Kelfisk", Drawn::Award, "Bonus Paid:", -1, nullptr, "the outfit bonus: the outfits the player picks"},
    {"Kelvarro", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the midnight free spins' stops and the star pick"},
    {"Kelvarro", Drawn::Award, "Time added:", -1, nullptr, "the clock's time the free spins' drawn stops add"},
    {"Kelvash", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Kelvash", Drawn::Award, "Spins Added:", -1, nullptr, "free spins a free spin's own drawn stops add"},
    {"Kinmoral", Drawn::Award, "Bonus Paid:", -1, nullptr, "the tiger shoot: the shots the player takes"},
    {"Kinmoral", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the hunt: the animals it draws"},
    {"LantroveRemastered", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the bonus round: Memory Match or Pick-A-Pair and their picks"},
    {"LantroveRemastered", Drawn::Award, "Scatter Paid:", -1, nullptr,
     "the scatter dice: the scatters pay times a dice total drawn from 2 to 12"},
    {"Lurmont", Drawn::Award, "Bonus Paid:", -1, nullptr, "the chariot race: the places drawn"},
    {"Lurmont", Drawn::Award, "In Game Paid:", -1, nullptr, "the scroll pick: the scrolls the player picks"},
    {"Marloch", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the net-casting bonus: the cells the player fishes and the rivals' drawn cells"},
    {"Marrowfen", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Marrowfen", Drawn::Award, "Pick 'Em Bonus Paid:", -1, nullptr, "the pick'em: the prizes the player picks"},
    {"Mordrevik", Drawn::Award, "Bonus Paid:", -1, nullptr, "the tripod bonus: the buildings the player picks"},
    {"Mordrevik", Drawn::LaterEvaluations, nullptr, PhaseExtraFeature, nullptr,
     "the Mars capsules: the reels they land on (RandomUInt32 mod 5) respin on drawn stops"},
    {"Murtisk", Drawn::Award, "Foo Foo Paid:", -1, nullptr, "Foo Foo: the picks and the meter"},
    {"Murtisk", Drawn::Award, "Speed Pour Paid:", -1, nullptr,
     "Speed Pour: the beers the player pours in its time (the insta-spin pours alike every time)", false},
    {"Narrowick", Drawn::Award, "Bonus Paid:", -1, nullptr, "the toy factory: the toys built"},
    {"Narrowick", Drawn::Award, "Elf Party Paid:", -1, nullptr, "the Elf Party: the doors the player opens"},
    {"Narrowick", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the free spins' stops and their gifts"},
    {"Narrowick", Drawn::Award, "Gift Paid:", -1, nullptr,
     "the gifts of a free spin: each gift's prize and its credits, drawn as the gift feature starts"},
    {"Narrowick", Drawn::SpinLines, nullptr, -1, "Narrowick gift turned",
     "the gifts of a free spin: a gift whose drawn prize is the bonus symbol turns its cell into it before the spin "
     "is paid"},
    {"Nimbrecht", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Nimbrecht", Drawn::SpinLines, nullptr, -1, "Nimbrecht Specials revealed",
     "the reveal: the one line symbol every Special turns into is drawn"},
    {"Norrevale", Drawn::Award, "Bonus Paid:", -1, nullptr, "the love-meter bonus: its multiplier and picks"},
    {"Ombrathe", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the train bonus: its free spins and multipliers"},
    {"Ombrathe", Drawn::Award, "Scatter Paid:", -1, nullptr,
     "the scatter pick: the scatters never pay; the prize the player picks is the award (each reel's tier drawn from "
     "a table of 14 or 9 entries, one tier taking 11 of 14 or 6 of 9)",
     true, 40},
    {"Orthelm", Drawn::Award, "Bonus Paid:", -1, nullptr, "the bonus game: the pots and tiles the player picks"},
    {"Orthelm", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the wild reels: which reels turn wild (RandomUInt32 draws)"},
    {"Orvennes", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Orvennes", Drawn::Award, "Medal Multiplier Paid:", -1, nullptr,
     "the medal multiplier of the free spins' drawn stops"},
    {"Oskarind", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Oskarind", Drawn::Award, "Spins Added:", -1, nullptr, "free spins a free spin's own drawn stops add"},
    {"Ostavin", Drawn::Award, "Bonus Paid:", -1, nullptr, "the coffin pick: the coffins the player opens"},
    {"Ostavin", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the bite bonus: the bites' drawn cells and values"},
    {"Ostavin", Drawn::LaterEvaluations, nullptr, PhaseExtraFeature, nullptr,
     "the bite bonus: the bitten cells (the player's pick and drawn cells) take new symbols from the respin strip"},
    {"Ostrebel", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the house search: the dice and the furniture searched; its board stays between spins and a visit often finds "
     "nothing to pay, so a play again may pay what the last did",
     false},
    {"Ostrebel", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the weapon hunt: the weapons drawn"},
    {"Pantoric", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the gem-throw free spins' stops and gems"},
    {"Pestrova", Drawn::Award, "Bonus Paid:", -1, nullptr, "the bowling: the throws' drawn pins"},
    {"Pivarne", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Pivarne", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the memory game and the scatter pick"},
    {"Plimsover", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Ploderin", Drawn::Award, "Bonus Paid:", -1, nullptr, "the garage sale: the items the player buys"},
    {"Plovarin", Drawn::Award, "Bonus Paid:", -1, nullptr, "spot the difference: the differences the player finds"},
    {"Poltravey", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Pomeret", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the door pick or escape, chosen by a coin toss, and its picks"},
    {"Pomfrett", Drawn::Award, "Bonus Paid:", -1, nullptr, "the pick'em: the prizes the player picks"},
    {"Pomfrett", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Quarrowen", Drawn::Award, "Bonus Paid:", -1, nullptr, "the boat bonus: the boats the player picks"},
    {"Quarrowen", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Quavenor", Drawn::Award, "Bonus Paid:", -1, nullptr, "the bonus round: its picks"},
    {"Quavenor", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the in-game bonus: its fights' drawn outcomes"},
    {"Quenderlin", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the plane bonus: the plane picked and the divers' chutes"},
    {"Quenderlin", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the Free Fall: the windsocks blow the diver left or right by draws; the cells it reaches turn wild"},
    {"Quilbray", Drawn::Award, "Bonus Paid:", -1, nullptr, "the king bonus: the doors the player opens"},
    {"Quilbray", Drawn::LaterEvaluations, nullptr, PhaseExtraFeature, nullptr,
     "the stones: the symbol the player picks turns to stone and the other cells spin again on drawn stops"},
    {"Quillon", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Quillon", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the passport bonus: the stamps the player picks"},
    {"Quillon", Drawn::Award, "Travel Funds Increased:", -1, nullptr, "the cash machine: the funds it draws"},
    {"Ravolet", Drawn::Award, "Bonus Paid:", -1, nullptr, "the tower bonus: its picks"},
    {"Ravolet", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Ravolet", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the scatter pick: the scatter the player picks"},
    {"Revereraz", Drawn::Award, "Bonus Paid:", -1, nullptr, "the haunted house: the rooms the player opens"},
    {"Revereraz", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Sallowin", Drawn::Award, "Bonus Paid:", -1, nullptr, "the city tour: the stops the player picks"},
    {"Sallowin", Drawn::Award, "Publicity Paid:", -1, nullptr, "the publicity award: its draw"},
    {"Scarvelle", Drawn::Award, "Bonus Paid:", -1, nullptr, "the lawn bonus: the picks"},
    {"Sivvermoor", Drawn::Award, "Bonus Paid:", -1, nullptr, "jury duty: the jurors' drawn votes"},
    {"Sivvermoor", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the gavel: the target it draws"},
    {"Skellivar", Drawn::Award, "Bonus Paid:", -1, nullptr, "the barn round: the kernels' picks"},
    {"Solvaine", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Strevan", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the free spins' stops and the hat picks"},
    {"Talvessin", Drawn::Award, "Bonus Paid:", -1, nullptr, "the potion bonus: the potions the player picks"},
    {"Tessivar", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Tharkell", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the free spin round: its kind and its stops"},
    {"Tiberoth", Drawn::Award, "Bonus Paid:", -1, nullptr, "the snowball fight: the throws"},
    {"Tiberoth", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the on-reels special: the cells the player picks"},
    {"TorrevalProgressive", Drawn::Award, "Bonus Paid:", -1, nullptr,
     "the scatter select: the scatters the player picks"},
    {"TorrevalProgressive", Drawn::LaterEvaluations, nullptr, PhaseExtraFeature, nullptr,
     "the shatter cascade: new symbols drop from a strip position each cascade draws (RandomUInt32 modulo the strip "
     "length)"},
    {"Torvik", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the quiz free spins: the answers and the spins' stops"},
    {"Trevasque", Drawn::Award, "Bonus Paid:", -1, nullptr, "the board bonus: the throws' drawn moves"},
    {"Trevilion", Drawn::Award, "B-Ball Bonus Paid:", -1, nullptr, "the B-Ball bonus: the shots"},
    {"Trevilion", Drawn::Award, "Hockey Bonus Paid:", -1, nullptr, "the Hockey bonus: the shots"},
    {"Trevilion", Drawn::Award, "Soccer Bonus Paid:", -1, nullptr, "the Soccer bonus: the kicks"},
    {"Trumbel", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the free spins' stops and their battles"},
    {"Tumbrelle", Drawn::Award, "Bonus Paid:", -1, nullptr, "the fireball pick: the fireballs the player picks"},
    {"Tumbrelle", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Vadavudo", Drawn::Award, "Bonus Paid:", -1, nullptr, "the wall-breaking bonus: the bricks broken in its time"},
    {"Vandrix", Drawn::Award, "Bonus Paid:", -1, nullptr, "the chessboard: the moves"},
    {"Vantrelle", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the wild spread: the free neighbour each WildQueen lays its sticky wild on (RandomUInt32 mod the neighbours)"},
    {"Vellisk", Drawn::Award, "Bonus Paid:", -1, nullptr, "the auctioneer or seller bonus: the bids"},
    {"Vellisk", Drawn::Award, "In Game Bonus Paid:", -1, nullptr,
     "the click-a-scatter award: the scatter the player clicks"},
    {"Verazorir", Drawn::Award, "Bonus Paid:", -1, nullptr, "the trucking bonus: the routes the player picks"},
    {"Vessmark", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Vorrandel", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Vorrandel", Drawn::Award, "Hyper Bonus Paid:", -1, nullptr, "the Hyper bonus: its reels' drawn stops"},
    {"Vozovera", Drawn::Award, "Bonus Paid:", -1, nullptr, "the pumpkin patch: the pumpkins the player picks"},
    {"Vozovera", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Vozovera", Drawn::Award, "Pumpkins Paid:", -1, nullptr,
     "the group of pumpkins: each cell's multiplier, drawn (RandomUInt32 % 11 of the table) as the feature starts"},
    {"Wendrake", Drawn::Award, "Bonus Paid:", -1, nullptr, "the table game: the cards or balls dealt"},
    {"Wimbrel", Drawn::Award, "Bonus Paid:", -1, nullptr, "the pill pick: the pills the player picks"},
    {"Wimbrel", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the virus free spins' stops"},
    {"Wimbrel", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the virus walk of every free spin: the cells drawn infected (RandomUInt32 % 100 below 20, 15 in the Dream "
     "World) turn wild as the virus reaches them"},
    {"Wistrove", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Wrenmoor", Drawn::Award, "Bonus Paid:", -1, nullptr, "the sign bonus: the signs the player picks"},
    {"Wrenmoor", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Wrenmoor", Drawn::Award, "Second Screen Picks:", -1, nullptr,
     "the pick symbols the free spins' drawn stops collect"},
    {"Yarrowin", Drawn::Award, "Bonus Paid:", -1, nullptr, "the climb bonus: the holds the player picks"},
    {"Yarrowin", Drawn::Award, "In Game Bonus Paid:", -1, nullptr, "the geode feature: the geodes drawn"},
    {"Zephrin", Drawn::Award, "Bonus Paid:", -1, nullptr, "the telescope photo bonus: the photos the player takes"},
    {"Caldrex", Drawn::Note, " Multiplier Awarded", -1, nullptr,
     "the multiplier a free spin adds for the spins after it"},
    {"Caldrex2", Drawn::Note, " Spin Added", -1, nullptr, "the spins a free spin adds to its round"},
    {"Gilvane", Drawn::Note, " Spin Added", -1, nullptr, "the spins a free spin adds to its round"},
    {"Vorrandel", Drawn::Note, " Extra Spin Awarded", -1, nullptr, "the spins a free spin adds to its round"},
    {"Wrenmoor", Drawn::Note, "Multiplier:", -1, nullptr, "the multiplier a free spin collects for its round"},
    {"Kestrevan", Drawn::Award, "Free Spins Paid:", -1, nullptr, FreeSpinsDraw},
    {"Kestrevan", Drawn::Note, "Free Spins Added:", -1, nullptr, "the spins a free spin adds to its round"},
    {"Velloran", Drawn::Award, "Free Spins Paid:", -1, nullptr, "the free spins' stops and the flying carpets' awards"},
    {"Velloran", Drawn::SpinLines, nullptr, PhaseInGameBonus, nullptr,
     "the flying carpets of the free spins: where they land and the awards they give are drawn"},
    {"Velloran", Drawn::Note, "Spins Added:", -1, nullptr, "the spins a carpet adds to the round"},
    {"Velloran", Drawn::Note, "Carpet Added", -1, nullptr, "the carpet a lamp adds for the next spin"},
    {"Velloran", Drawn::Note, "Multiplier Increased:", -1, nullptr, "the round's multiplier a carpet's lamp raises"},
    {"Kelvarro", Drawn::Note, "Pick Awarded", -1, nullptr, "the star pick a free spin adds to the round"},
    {"Pomfrett", Drawn::Note, "Spins Added:", -1, nullptr, "the spins a free spin adds to its round"},
    {"Bastrel", Drawn::Note, "Spins Added:", -1, nullptr, "the spins a free spin adds to its round"},
    {"Brimmock", Drawn::Note, " Spins Added", -1, nullptr, "the spins a free spin adds to its round"},
    {"Brimmock", Drawn::Note, "Spins Added:", -1, nullptr, "the spins the free spins' shield pick adds to the round"},
    {"Brimmock", Drawn::Note, "Multiplier Increased:", -1, nullptr,
     "the multiplier the free spins' shield pick raises for the round"},
    {"Gilvane", Drawn::Note, " Spins Added", -1, nullptr, "the spins a free spin adds to its round"},
    {"Narrowick", Drawn::Note, "Spin Added:", -1, nullptr, "the spin a free spin's gift or symbols add to its round"},
    {"Narrowick", Drawn::Note, "Spins Added:", -1, nullptr,
     "the spins a free spin's gifts or symbols add to its round"},
    {"Torvik", Drawn::Note, "Spins Added:", -1, nullptr, "the spins a free spin adds to its round"},
    {"Istermere", Drawn::Note, "Spins Added:", -1, nullptr, "the spins the longevity skulls picked add to the round"},
    {"Wimbrel", Drawn::Note, "Spins Added:", -1, nullptr, "the spins a free spin adds to its round"},
};

// When the state a spin pays with is read, by the test's driver (never inside the evaluation).
enum class PaysWith {
    // As the reels landed: what the spin's start drew, what earlier spins left, what settled as the
    // reels turned.
    Landing,
    // As the spin left it once over: a spin whose own draw after the stops sets the state it pays
    // with, and keeps it for the spins after it (a pick).
    Left,
};

// The machines whose pays read a state of their own besides the stops (they implement SpinPriceState),
// what the state is, and when the state a spin pays with is read.
struct PricedState {
    const char* machine;
    const char* state;
    PaysWith paysWith = PaysWith::Landing;
    PaysWith freeSpinsPayWith = PaysWith::Landing; // a free spin's
};

const PricedState PricedStates[] = {
    {"AbrethinRemastered", "the wild multipliers of reels 2 to 4, drawn as the spin starts"},
    {"Bindlemar", "the marks of reel 5's stops, drawn as the spin starts: with a Wild on reel 1 they start the wild "
                  "walk, whose 15 steps pay the spin"},
    {"CalloquinRemastered", "the switching stop 12 of every strip, drawn Ten or Wild as the spin starts, and the spy "
                            "map (drawn again at one spin start in six): a mark in reel 5's window with a Wild in "
                            "view starts the spy run, whose steps pay the spin"},
    {"Crandle", "the both-ways spins a bombing bonus left"},
    {"Farrowind", "the magma meter as the spin's stops meet it: at 80 the base game's Bonus symbols add nothing to it"},
    {"Flimmet", "the wild multiplier, drawn as the spin starts"},
    {"Hemberlin", "the red carpet: its spins left and its row"},
    {"Kestrevan", "the zodiac jackpot and the ZODIAC letters as the spin's stops meet them"},
    {"Mordrevik", "the sticky wilds the red weed left from the spin before"},
    {"Oskarind", "the upgraded symbols, their levels and spins left"},
    {"Revereraz", "the haunted stops of the round, drawn as the strips load"},
    {"Skellivar",
     "the scatter multiplier, kept from the last pick: a spin that starts the pick pays its scatters with the "
     "value picked, which it leaves for the spins after it",
     PaysWith::Left},
    {"Strevan",
     "the wild kind of every reel, drawn as the spin starts, and the free spins' multiplier and extra credits: a free "
     "spin whose wilds complete the hats opens the pick, whose prize that spin pays with and leaves for the round",
     PaysWith::Landing, PaysWith::Left},
    {"Talvessin", "the wild multiplier, drawn as the spin starts"},
    {"Trevasque", "the fire rings, settled on cells as the reels turn"},
    {"Vandrix", "the roaming wild frame: its cell and the walk it made"},
};

// Divergences found and not mended yet: the stops' price and play part there by a rule the stops fix.
// They are reported, not failed; an entry whose machine no longer parts fails the test, so that it is
// taken out once mended.
struct OpenDivergence {
    const char* machine;
    bool inFreeSpins; // found in the free spins (else in the base game)
    const char* what;
};

const std::vector<OpenDivergence> OpenDivergences = {};

const OpenDivergence* OpenDivergenceOf(const std::string& machine, bool inFreeSpins) {
    for (const OpenDivergence& o : OpenDivergences)
        if (machine == o.machine && o.inFreeSpins == inFreeSpins) return &o;
    return nullptr;
}

// Rows found paying the same at every seed on some of the stop sets they set aside, in a world, and not
// priced there yet: those stop sets are reported, not failed; an entry no longer found fails the test,
// so that it is taken out once its machine prices them.
struct OpenSamePay {
    const char* machine;
    Drawn kind;
    const char* text; // the row's text (null for a row without one)
    int world;
    const char* what;
};

const std::vector<OpenSamePay> OpenSamePays = {
    {"Frellisk", Drawn::Award, "Bonus Paid:", RealWorld,
     "the duet's award: the same at every seed on a few stop sets, not priced"},
    {"Frellisk", Drawn::Award, "Bonus Paid:", DreamWorld,
     "the duet's award: the same at every seed on a few stop sets, not priced"},
    {"Frellisk", Drawn::SpinLines, nullptr, RealWorld,
     "the hearts' lines: the same at every seed on a few stop sets (the rows drawn change no pay), not priced"},
    {"Frellisk", Drawn::SpinLines, nullptr, DreamWorld,
     "the hearts' lines: the same at every seed on a few stop sets (the rows drawn change no pay), not priced"},
    {"Grisembre", Drawn::LaterEvaluations, nullptr, RealWorld,
     "the mirror's second evaluation: the same at every seed on many stop sets (reels 1 and 5 flip to fixed sides), "
     "not priced"},
    {"Grisembre", Drawn::LaterEvaluations, nullptr, DreamWorld,
     "the mirror's second evaluation: the same at every seed on many stop sets (reels 1 and 5 flip to fixed sides), "
     "not priced"},
    {"Murtisk", Drawn::Award, "Speed Pour Paid:", RealWorld,
     "Speed Pour's award: the pour movies are not open here, so no pour takes time and all 20 beers are poured at "
     "every seed (93 total bets); with the movies the taps' drawn speeds decide the beers, so it is not priced"},
    {"Murtisk", Drawn::Award, "Speed Pour Paid:", DreamWorld,
     "Speed Pour's award: the pour movies are not open here, so no pour takes time and all 20 beers are poured at "
     "every seed (93 total bets); with the movies the taps' drawn speeds decide the beers, so it is not priced"},
    {"Ostrebel", Drawn::Award, "Bonus Paid:", RealWorld,
     "the house search's award: the house's colour maps are not loaded here, so every square is a wall, the piece "
     "never moves and every search finds nothing (2 total bets); on the house it is drawn, so it is not priced"},
    {"Ostrebel", Drawn::Award, "Bonus Paid:", DreamWorld,
     "the house search's award: the house's colour maps are not loaded here, so every square is a wall, the piece "
     "never moves and every search finds nothing (2 total bets); on the house it is drawn, so it is not priced"},
    {"TorrevalProgressive", Drawn::LaterEvaluations, nullptr, RealWorld,
     "the shatter cascade's evaluations: the same at every seed on a few stop sets, not priced"},
    {"TorrevalProgressive", Drawn::LaterEvaluations, nullptr, DreamWorld,
     "the shatter cascade's evaluations: the same at every seed on a few stop sets, not priced"},
};

const OpenSamePay* OpenSamePayOf(const std::string& machine, int world, const DrawnPay& d) {
    for (const OpenSamePay& o : OpenSamePays)
        if (machine == o.machine && world == o.world && d.kind == o.kind &&
            std::string(d.text ? d.text : "") == std::string(o.text ? o.text : ""))
            return &o;
    return nullptr;
}

// The machines whose spin is evaluated on reels a rule of theirs draws again after the stops land (the
// evaluation's stops are not the stops landed): the spin is not priced before it is played, its stops
// being unknown until then.
struct StopsRedrawn {
    const char* machine;
    const char* rule;
};

const StopsRedrawn StopsRedrawnRules[] = {
    {"Culvane", "the freeze re-spins draw the cells outside the stops' wins again before the grid is paid"},
    {"Nimbrecht", "the respins land reels 2 to 4 on drawn stops before the spin is paid"},
};

// The machines that take a spin's stops from a rule of their own before the developer's step stops:
// play then lands elsewhere, and the spin is priced at the stops it landed on.
struct OwnStops {
    const char* machine;
    const char* rule;
};

const OwnStops OwnStopsRules[] = {
    {"Flimmet", "a guaranteed bonus pending takes every reel's stop from its own table"},
};

// The machines whose free spins pay what a draw made after their stops decides: their free spins are
// played by the insta-spin and not priced.
struct FreeSpinsDrawn {
    const char* machine;
    const char* draw;
};

const std::vector<FreeSpinsDrawn> FreeSpinsDrawnRules = {};

// A record a row names: an award's text begins with the row's text; a note holds it and pays nothing.
bool Names(const DrawnPay& d, const WinRecord& w) {
    if (d.kind == Drawn::Award) return w.text.rfind(d.text, 0) == 0;
    return d.kind == Drawn::Note && w.amount == 0 && w.text.find(d.text) != std::string::npos;
}

using Strips = ShownStrips;

std::string StopsText(const std::vector<int>& stops) {
    std::string text;
    for (int s : stops)
        text += (text.empty() ? "" : " ") + std::to_string(s);
    return text;
}

std::string Describe(const std::vector<WinRecord>& wins) {
    std::ostringstream os;
    for (const WinRecord& w : wins) {
        os << "\n      [kind " << w.kind << ", line " << w.line << ", count " << w.count << ", symbols";
        for (int32_t s : w.symbols)
            os << " " << s;
        os << ", " << w.amount << "] \"" << w.text << "\"";
    }
    if (wins.empty()) os << " (nothing)";
    return os.str();
}

// The records of `a` without a record equal to them in `b`, one for one.
std::vector<WinRecord> Unmatched(const std::vector<WinRecord>& a, const std::vector<WinRecord>& b) {
    std::vector<bool> used(b.size(), false);
    std::vector<WinRecord> left;
    for (const WinRecord& w : a) {
        bool found = false;
        for (size_t i = 0; i < b.size() && !found; ++i)
            if (!used[i] && b[i] == w) used[i] = found = true;
        if (!found) left.push_back(w);
    }
    return left;
}

// The stops the reels show in row 1.
std::vector<int> ShownStops(const SlotMachineBase& m) {
    std::vector<int> stops;
    const int length = std::max(1, m.GetStripLength());
    for (int r = 0; r < std::min(m.GetReelCount(), static_cast<int>(SlotMachineBase::MaxReels)); ++r)
        stops.push_back((m.GetReelStop(r) + 1) % length);
    return stops;
}

std::vector<int> ParseStops(const std::string& line) {
    std::vector<int> stops;
    std::istringstream in(line.substr(line.find(" at") + 3));
    for (int s = 0; in >> s;)
        stops.push_back(s);
    return stops;
}

// One evaluation of a spin as play made it.
struct Evaluation {
    bool inFreeSpins = false;
    std::vector<int> stops;
    std::vector<WinRecord> wins;
    int betPerLine = 0;
    int lines = 0;
    // SpinPriceState, the state the spin pays with: read by the driver outside the evaluation (as the
    // spin was launched, as its reels landed or once it was over, as PricedStates says), never by the
    // evaluation's watcher, so that a spin paid with the wrong state is not priced with it too.
    std::vector<int64_t> priceState;
    // The phases the machine went through since the evaluation before it in the same part of the game
    // (the base game, or the free spins), its own phase included: a row keyed on a phase sets aside the
    // records of the evaluations made in that phase only.
    std::set<int> phases;
    // The log lines the machine wrote over the same window: a row keyed on a log line sets aside the
    // records of the evaluation whose window holds it.
    std::vector<std::string> log;
};

// A spin played: where it landed, its evaluations outside free spins in order (the first the spin's
// own), the phases it went through and the developer log it wrote.
struct PlayedSpin {
    std::vector<int> landed;
    // SpinPriceState as the spin was launched (its start's draws made), as its reels landed, and as the
    // spin left it once over.
    std::vector<int64_t> launchState, landingState, leftState;
    std::vector<Evaluation> evaluations;
    std::set<int> phases;
    std::vector<std::string> log;
};

// Drives one machine through play: lands stop sets and plays what they win to the end.
class Player {
public:
    Player(HeadlessMachineDriver& driver, SlotMachineBase* m, std::string machine)
        : driver_(driver), m_(m), machine_(std::move(machine)) {
        m_->WatchSpinEvaluations([this](const SlotMachineBase& evaluated, const std::vector<WinRecord>& wins) {
            Evaluation e{evaluated.IsInFreeSpins(),
                         ShownStops(evaluated),
                         wins,
                         evaluated.GetBetPerLine(),
                         evaluated.GetLinesPlayed(),
                         {},
                         {},
                         {}};
            std::set<int>& window = e.inFreeSpins ? freeWindow_ : baseWindow_;
            window.insert(evaluated.GetPhase());
            e.phases.swap(window);
            size_t& logMark = e.inFreeSpins ? freeLogMark_ : baseLogMark_;
            const std::vector<std::string>& log = driver_.LogLines();
            logMark = std::min(logMark, log.size());
            e.log.assign(log.begin() + static_cast<std::ptrdiff_t>(logMark), log.end());
            logMark = log.size();
            evaluations_.push_back(std::move(e));
        });
    }
    ~Player() { m_->WatchSpinEvaluations(nullptr); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void PressKey(int code) {
        m_->KeyPressed(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(code), 0));
        m_->KeyReleased(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(code), 0));
    }

    // The spin is over: the machine is ready, or shows a win all paid for longer than the engine
    // waits before it finishes the spin (an extra feature or a hand pay the spin wins starts then),
    // or shows it without moving on and takes the next spin (a machine that cycles no wins).
    bool WaitsForASpin() const {
        if (m_->GetScreen() != ScreenReels || m_->IsInFreeSpins()) return false;
        const int phase = m_->GetPhase();
        const bool settled = m_->GetPendingWin() == 0 &&
                             ((m_->AreWinsAllShown() && m_->GetTimeInState() > SlotMachineBase::WinCycleMs + FrameMs) ||
                              (sameMs_ >= StallMs && (m_->CanBetMax() || m_->CanPlay())));
        return phase == PhaseReady || phase == PhaseInsertMoney || (phase == PhaseShowingWin && settled) ||
               phase == m_->GetFeaturePhases().handPay;
    }
    bool BackOnTheReels() const {
        const int phase = m_->GetPhase();
        return m_->GetScreen() == ScreenReels && !m_->IsInFreeSpins() &&
               (phase == PhaseReady || phase == PhaseInsertMoney || phase == PhaseShowingWin);
    }
    std::vector<int64_t> Progress() {
        return {m_->GetPhase(),
                m_->GetScreen(),
                m_->GetCredits(),
                m_->GetPendingWin(),
                m_->GetFreeSpinTotal(),
                m_->GetFreeSpinsLeft(),
                m_->GetBonusGameTotal(),
                m_->GetInGameBonusTotal(),
                m_->GetExtraFeatureTotal(),
                static_cast<int64_t>(m_->GetWins().size()),
                m_->GetDisplayedWin(),
                GameLogLines()};
    }

    // The machine's SpinPriceState as it stands now (none where its pays read no state of its own).
    std::vector<int64_t> PriceState() const {
        const auto* state = dynamic_cast<const SpinPriceState*>(m_);
        return state ? state->GetSpinPriceState() : std::vector<int64_t>();
    }

    // The phase the machine is in, noted for the next evaluation of its part of the game.
    void NotePhase() { (m_->IsInFreeSpins() ? freeWindow_ : baseWindow_).insert(m_->GetPhase()); }

    // The log lines the machine writes of its play (not the reports of missing art and sounds, which a
    // machine may repeat every frame).
    int64_t GameLogLines() {
        const std::vector<std::string>& log = driver_.LogLines();
        for (; logScanned_ < log.size(); ++logScanned_)
            if (log[logScanned_].rfind("Message box", 0) != 0 && log[logScanned_].rfind("Sound Error", 0) != 0)
                ++gameLogLines_;
        return gameLogLines_;
    }

    // One frame. A machine that waits for the player (nothing changes for StallMs, or a feature
    // screen stays up for ScreenMs) is played on by the insta-spin, which goes off again once the
    // machine is back on the base game's reels; a prompt the insta-spin does not answer (a pop-up that
    // waits for a click or key before the free spins) is answered by a key once it has waited as long
    // again.
    void Step() {
        const std::vector<int64_t> before = Progress();
        driver_.Frame();
        // Turning reels show no progress the machine reports, but they move on.
        sameMs_ = before == Progress() && m_->GetPhase() != PhaseSpinning ? sameMs_ + FrameMs : 0;
        if (m_->IsInstaSpin() && BackOnTheReels()) m_->SetInstaSpin(false);
        screenMs_ = m_->GetScreen() != ScreenReels ? screenMs_ + FrameMs : 0;
        if ((sameMs_ >= StallMs || screenMs_ >= ScreenMs) && !BackOnTheReels()) {
            // The key goes to the machine with the developer panel hidden (its sliders take keys).
            if (m_->IsInstaSpin()) {
                m_->ShowDevPanel(false);
                PressKey(OIS::KC_SPACE);
                m_->ShowDevPanel(true);
            }
            m_->SetInstaSpin(true);
            sameMs_ = screenMs_ = 0;
        } else if (sameMs_ >= StallMs && !WaitsForASpin() && !m_->CanBetMax() && !m_->CanPlay()) {
            // A choice the machine waits for on the base game's reels before it takes another spin (a
            // card to pick among the reels' symbols): the insta-spin takes it in a frame of its own.
            m_->SetInstaSpin(true);
            driver_.Frame();
            m_->SetInstaSpin(false);
            sameMs_ = 0;
        }
    }

    // Frames until a spin of the bet can be launched: money inserted where it runs short, a hand pay
    // cashed out, the win on show cleared, the least bet chosen (money inserted leaves no bet).
    bool ReadyFor(bool most) {
        uint32_t refusedMs = 0;
        for (int frames = 0; frames < MaxSpinFrames; ++frames) {
            if (m_->GetPhase() == m_->GetFeaturePhases().handPay) {
                PressKey(OIS::KC_SPACE);
                driver_.Frame();
                continue;
            }
            if (m_->CanCollect()) m_->DoCommand(CommandCollect);
            // A spin over and all its wins paid and shown: the collect key clears them (the reels
            // must not move under a win on show, whose features the engine may still start).
            if (WaitsForASpin() && m_->GetPhase() == PhaseShowingWin) PressKey(OIS::KC_Z);
            if (WaitsForASpin()) {
                if (m_->GetPhase() == PhaseInsertMoney || m_->GetCredits() < 3000) driver_.Insert("2000");
                if (!most) LeastBet();
                if (most ? m_->CanBetMax() : m_->CanPlay()) return true;
                // A machine that waits for its opening click again (a new card to take) gets it.
                refusedMs += FrameMs;
                if (refusedMs >= StallMs) {
                    MakeOpeningClick(driver_, machine_);
                    refusedMs = 0;
                }
            }
            Step();
        }
        return false;
    }

    // The least bet and lines: one credit on one line, as far as the machine lets them go.
    void LeastBet() {
        for (int i = 0; i < 1000 && m_->GetLinesPlayed() != 1 && m_->CanSelectLines(); ++i)
            m_->DoCommand(CommandSelectLines);
        for (int i = 0; i < 1000 && m_->GetBetPerLine() != 1 && m_->CanBetOne(); ++i)
            m_->DoCommand(CommandBetOne);
    }

    // The sliders put every reel one stop before `stops` (row 1) and step stops is ticked. Each slider
    // is dragged one step off first and then onto its step, so that every reel moves where its slider
    // puts it (a slider keeps the step it was left on while the reels spin).
    // Where `started` is given, a spin the machine starts by itself in a frame the sliders take (a free
    // spin whose round goes on without the player) sets it and the stops are not set: that spin's first
    // reels turned before the step stops were on.
    bool SetSliders(const std::vector<int>& stops, std::string& why, bool* started = nullptr) {
        const int length = std::max(1, m_->GetStripLength());
        if (!m_->IsDevPanelShown()) m_->ShowDevPanel(true);
        const bool spinning = m_->GetPhase() == PhaseSpinning;
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t r = 0; r < stops.size(); ++r) {
                VarnixSnappingSliderControl* slider = m_->GetReelStopSlider(static_cast<int>(r));
                if (!slider) {
                    why = "reel " + std::to_string(r + 1) + " has no stop slider";
                    return false;
                }
                const int step = (stops[r] - 1 + length) % length;
                slider->SetStep(pass == 0 ? (step + 1) % std::max(slider->GetStepCount(), 1) : step);
            }
            driver_.Frame();
            if (started && !spinning && m_->GetPhase() == PhaseSpinning) {
                *started = true;
                why = "the spin started as its stops were being set";
                return false;
            }
        }
        for (size_t r = 0; r < stops.size(); ++r)
            if (m_->GetReelStop(static_cast<int>(r)) != (stops[r] - 1 + length) % length) {
                why = "the slider of reel " + std::to_string(r + 1) + " left it at " +
                      std::to_string(m_->GetReelStop(static_cast<int>(r))) + ", not " +
                      std::to_string((stops[r] - 1 + length) % length);
                return false;
            }
        m_->SetStepStops(true);
        return true;
    }

    // Free spins of the first MaxChosenFreeSpinRounds rounds land on stops `choose` picks on the
    // free-spin strips (the sliders and step stops again, before each free spin starts); each such
    // free spin's evaluation goes to `priceFreeSpin` once its win has counted up, the machine still in
    // its free spins. A round the insta-spin enters (a feature screen before it) is taken over as its
    // first free spin waits. The rounds after them are played by the insta-spin.
    void ChooseFreeSpins(std::function<std::vector<int>()> choose,
                         std::function<void(const Evaluation&, const PlayedSpin&)> priceFreeSpin) {
        chooseFreeSpin_ = std::move(choose);
        priceFreeSpin_ = std::move(priceFreeSpin);
    }
    int ChosenFreeSpins() const { return chosenFreeSpins_; }
    int FreeSpinsNotLanded() const { return static_cast<int>(freeSpinFaults_.size()); }
    int FreeSpinRounds() const { return freeSpinRounds_; }
    // Why a chosen free spin was not priced: each is a failure of the case.
    const std::vector<std::string>& FreeSpinFaults() const { return freeSpinFaults_; }

    // Launches a spin and plays it and all it wins to the end.
    bool Play(const std::function<bool()>& launch, PlayedSpin& spin, std::string& why) {
        const size_t logFrom = driver_.LogLines().size();
        const size_t from = evaluations_.size();
        baseWindow_.clear();
        freeWindow_.clear();
        baseLogMark_ = freeLogMark_ = logFrom;
        if (!launch()) {
            why = "the spin could not be started (phase " + std::to_string(m_->GetPhase()) + ")";
            return false;
        }
        spin.launchState = PriceState();
        auto stopsLine = [&]() -> const std::string* {
            for (size_t i = logFrom; i < driver_.LogLines().size(); ++i)
                if (driver_.LogLines()[i].find("Dev Mode: reels stopped at") != std::string::npos)
                    return &driver_.LogLines()[i];
            return nullptr;
        };
        int frames = 0;
        while (!stopsLine() && frames++ < MaxSpinFrames) {
            NotePhase();
            driver_.Frame();
        }
        if (!stopsLine()) {
            why = "the reels never stopped";
            return false;
        }
        spin.landed = ParseStops(*stopsLine());
        spin.landingState = PriceState();
        sameMs_ = screenMs_ = 0;
        std::set<int> freePhases;
        bool roundChosen = false;
        bool inRound = false;
        bool chosenStarted = false;
        int roundFreeSpins = 0; // free spins chosen in the round
        size_t freeLogFrom = driver_.LogLines().size();
        std::vector<int> wantedFree;
        // The free spin started by itself as wantedFree was being set (SetSliders): it is not the one
        // chosen, and the stops go on the sliders again as the next free spin waits.
        bool startedAsSet = false;
        bool instaThroughFeature = false; // the insta-spin played a feature of the chosen round
        size_t freeEvaluation = evaluations_.size();
        // The state as the chosen free spin's reels landed (read in the frame after they did).
        std::vector<int64_t> freeLanding;
        bool freeLanded = false;
        auto endRound = [&]() {
            if (roundChosen && roundFreeSpins == 0)
                freeSpinFaults_.push_back("a free-spin round chosen at its start offered no free spin to land on "
                                          "chosen stops (phases" +
                                          PhasesOf(freePhases) + ")");
            roundChosen = false;
            roundFreeSpins = 0;
        };
        while (frames++ < MaxSpinFrames && !WaitsForASpin()) {
            if (m_->CanCollect() && !m_->IsInFreeSpins()) m_->DoCommand(CommandCollect);
            const int phase = m_->GetPhase();
            spin.phases.insert(phase);
            freePhases.insert(phase);
            NotePhase();
            const bool freeSpinPhase =
                m_->IsInFreeSpins() || phase == PhaseFreeSpinsTriggered || phase == PhaseFreeSpinsEnded;
            const bool waiting = m_->IsInFreeSpins() && m_->GetScreen() == ScreenReels && phase == PhaseShowingWin &&
                                 m_->GetPendingWin() == 0;
            if (freeSpinPhase && !inRound) {
                inRound = true;
                chosenStarted = false;
                ++freeSpinRounds_;
                roundChosen = chooseFreeSpin_ && !m_->IsInstaSpin() && chosenRounds_ < MaxChosenFreeSpinRounds;
                if (roundChosen) ++chosenRounds_;
            }
            if (!freeSpinPhase && inRound) {
                inRound = false;
                endRound();
            }
            // A round the insta-spin entered (it played the screen before it) is taken over as its first
            // free spin waits to start.
            if (inRound && !roundChosen && chooseFreeSpin_ && chosenRounds_ < MaxChosenFreeSpinRounds && waiting &&
                roundFreeSpins == 0 && m_->HasFreeSpinsLeft() && m_->IsInstaSpin()) {
                roundChosen = true;
                ++chosenRounds_;
                m_->SetInstaSpin(false);
                chosenStarted = true;
            }
            // The trigger (a pop-up it shows) passes by the insta-spin, which goes off again as the round's
            // first free spin waits to start; a feature a free spin wins passes by it too, and it goes off
            // again as the machine is back on the free spin's reels (the win still counting up, before the
            // insta-spin launches the next free spin); stops chosen before the feature are set on the sliders
            // again. (Where the insta-spin came on at the wait for a free spin, the machine waits for the
            // player there, and the insta-spin goes on.)
            if (roundChosen && m_->IsInstaSpin() && !waiting) instaThroughFeature = true;
            const bool backFromFeature = instaThroughFeature && m_->IsInFreeSpins() && m_->GetScreen() == ScreenReels &&
                                         phase == PhaseShowingWin;
            if (roundChosen && m_->IsInstaSpin() && ((waiting && !chosenStarted) || backFromFeature)) {
                m_->SetInstaSpin(false);
                chosenStarted = true;
                instaThroughFeature = false;
                bool landed = false;
                for (size_t i = freeLogFrom; i < driver_.LogLines().size(); ++i)
                    landed = landed || driver_.LogLines()[i].find("Dev Mode: reels stopped at") != std::string::npos;
                if (!wantedFree.empty() && !landed) {
                    std::string refused;
                    startedAsSet = false;
                    if (!SetSliders(wantedFree, refused, &startedAsSet) && !startedAsSet) {
                        freeSpinFaults_.push_back("a free spin's stops " + StopsText(wantedFree) +
                                                  " could not be set again after a feature: " + refused);
                        wantedFree.clear();
                    }
                    freePhases.clear();
                    freeWindow_.clear();
                    freeLogMark_ = driver_.LogLines().size();
                }
            }
            if (roundChosen && !wantedFree.empty() && !freeLanded)
                for (size_t i = freeLogFrom; i < driver_.LogLines().size() && !freeLanded; ++i)
                    if (driver_.LogLines()[i].find("Dev Mode: reels stopped at") != std::string::npos) {
                        freeLanding = PriceState();
                        freeLanded = true;
                    }
            if (roundChosen && m_->IsInFreeSpins() && !m_->IsInstaSpin()) {
                chosenStarted = true;
                // The free spin that landed on its chosen stops, priced once its win has counted up.
                const std::string* line = nullptr;
                for (size_t i = freeLogFrom; i < driver_.LogLines().size() && !wantedFree.empty(); ++i)
                    if (driver_.LogLines()[i].find("Dev Mode: reels stopped at") != std::string::npos)
                        line = &driver_.LogLines()[i];
                const bool chooseNext = waiting && m_->HasFreeSpinsLeft() && (wantedFree.empty() || line);
                if ((waiting || phase == PhaseFreeSpinsEnded) && line && !startedAsSet) {
                    size_t evaluation = freeEvaluation;
                    while (evaluation < evaluations_.size() && !evaluations_[evaluation].inFreeSpins)
                        ++evaluation;
                    if (ParseStops(*line) == wantedFree && evaluation < evaluations_.size()) {
                        ++chosenFreeSpins_;
                        // The free spin's own phases and log decide the draws set aside.
                        PlayedSpin freeSpin;
                        freeSpin.landed = wantedFree;
                        freeSpin.landingState = freeLanding;
                        freeSpin.leftState = PriceState();
                        freeSpin.phases = freePhases;
                        freeSpin.log.assign(driver_.LogLines().begin() + static_cast<std::ptrdiff_t>(freeLogFrom),
                                            driver_.LogLines().end());
                        priceFreeSpin_(evaluations_[evaluation], freeSpin);
                    } else if (ParseStops(*line) != wantedFree) {
                        freeSpinFaults_.push_back("a free spin chosen on " + StopsText(wantedFree) + " landed on " +
                                                  StopsText(ParseStops(*line)));
                    } else {
                        freeSpinFaults_.push_back("a free spin landed on its chosen stops " + StopsText(wantedFree) +
                                                  " and made no evaluation in the free spins (phases" +
                                                  PhasesOf(freePhases) + ")");
                    }
                    wantedFree.clear();
                }
                // The next free spin's stops on the sliders before it starts.
                if (chooseNext) {
                    std::string refused;
                    if (!startedAsSet) {
                        wantedFree = chooseFreeSpin_();
                        ++roundFreeSpins;
                    }
                    startedAsSet = false;
                    if (!SetSliders(wantedFree, refused, &startedAsSet) && !startedAsSet) {
                        freeSpinFaults_.push_back("a free spin's stops " + StopsText(wantedFree) +
                                                  " could not be set: " + refused);
                        wantedFree.clear();
                    }
                    freePhases.clear();
                    freeWindow_.clear();
                    freeLogMark_ = driver_.LogLines().size();
                    freeLogFrom = driver_.LogLines().size();
                    freeEvaluation = evaluations_.size();
                    freeLanded = false;
                }
            }
            // A feature the spin won is played as the developer's insta-spin plays it (but for the free
            // spins that land on chosen stops).
            if (!m_->IsInstaSpin() && !BackOnTheReels() && phase != PhaseSpinning &&
                !(roundChosen && (chosenStarted || m_->IsInFreeSpins())))
                m_->SetInstaSpin(true);
            Step();
        }
        if (inRound) endRound();
        // A round that ends before the free spin its last stops were set for starts (Trumbel's battle
        // ends the free spins as an army falls, spins still left) plays nothing on them; a spin that
        // started on them and was not priced is a fault.
        bool spunSinceSet = false;
        for (size_t i = freeLogFrom; i < driver_.LogLines().size(); ++i)
            spunSinceSet =
                spunSinceSet || driver_.LogLines()[i].find("Dev Mode: reels stopped at") != std::string::npos;
        if (!wantedFree.empty() && !startedAsSet && spunSinceSet)
            freeSpinFaults_.push_back("a free spin chosen on " + StopsText(wantedFree) +
                                      " was never seen to land and count up in the free spins");
        if (m_->IsInstaSpin()) m_->SetInstaSpin(false);
        spin.leftState = PriceState();
        spin.log.assign(driver_.LogLines().begin() + static_cast<std::ptrdiff_t>(logFrom), driver_.LogLines().end());
        for (size_t i = from; i < evaluations_.size(); ++i)
            if (!evaluations_[i].inFreeSpins) spin.evaluations.push_back(evaluations_[i]);
        if (!WaitsForASpin()) {
            why = "the spin's features never ended (phase " + std::to_string(m_->GetPhase()) + ", screen " +
                  std::to_string(m_->GetScreen()) + (m_->IsInstaSpin() ? ", insta-spin on" : "") + "; the log ends \"" +
                  (driver_.LogLines().empty() ? std::string() : driver_.LogLines().back()) + "\")";
            return false;
        }
        return true;
    }

    static std::string PhasesOf(const std::set<int>& phases) {
        std::string text;
        for (int phase : phases)
            text += " " + std::to_string(phase);
        return text;
    }

private:
    HeadlessMachineDriver& driver_;
    SlotMachineBase* m_;
    std::string machine_;
    std::vector<Evaluation> evaluations_;
    std::set<int> baseWindow_, freeWindow_;
    size_t baseLogMark_ = 0, freeLogMark_ = 0;
    size_t logScanned_ = 0;
    int64_t gameLogLines_ = 0;
    uint32_t sameMs_ = 0;
    uint32_t screenMs_ = 0;
    std::function<std::vector<int>()> chooseFreeSpin_;
    std::function<void(const Evaluation&, const PlayedSpin&)> priceFreeSpin_;
    int chosenRounds_ = 0;
    int chosenFreeSpins_ = 0;
    int freeSpinRounds_ = 0;
    std::vector<std::string> freeSpinFaults_;
};

// What play paid for a spin that the stops must price: every record of its evaluations but what
// `DrawnPays` sets aside (each row that applied is added to `applied`), and the same rows' share of the
// price.
struct Comparable {
    std::vector<WinRecord> play;
    std::vector<WinRecord> priced;
};

// An evaluation made in a feature's phase, or in the phase that shows its trigger (a feature the
// insta-spin plays may pass its own phase within a frame); or one whose log window says the feature
// ran.
bool WentThrough(const Evaluation& evaluation, const DrawnPay& d) {
    const std::map<int, int> triggers = {{PhaseInGameBonus, PhaseInGameBonusTriggered},
                                         {PhaseBonusGame, PhaseBonusGameTriggered},
                                         {PhaseExtraFeature, PhaseExtraFeatureTriggered}};
    if (d.phase >= 0 && evaluation.phases.count(d.phase)) return true;
    const auto trigger = triggers.find(d.phase);
    if (trigger != triggers.end() && evaluation.phases.count(trigger->second)) return true;
    if (d.log)
        for (const std::string& line : evaluation.log)
            if (line.find(d.log) != std::string::npos) return true;
    return d.phase < 0 && !d.log;
}

// Every record of a spin's evaluations outside its free spins, in order.
std::vector<WinRecord> RecordsOf(const PlayedSpin& spin) {
    std::vector<WinRecord> records;
    for (const Evaluation& e : spin.evaluations)
        records.insert(records.end(), e.wins.begin(), e.wins.end());
    return records;
}

std::string PhasesText(const PlayedSpin& spin) {
    std::string text;
    for (int phase : spin.phases)
        text += " " + std::to_string(phase);
    return text;
}

bool IsLineRecord(const WinRecord& w) {
    return w.kind == WinKindPayline && w.line >= 0;
}

// Machines whose cells each draw a stop of their own, the rows of a reel following row 1's stop
// only on the step stops.
bool CellsDrawTheirOwnStops(const std::string& machine) {
    return machine == "Culvane";
}

// A record of the grid the stops showed that a re-spin of the other cells kept: the same kind of win on
// the same line, its run and pay as long at least.
bool Keeps(const WinRecord& played, const WinRecord& priced) {
    return played.kind == priced.kind && played.line == priced.line && played.count >= priced.count &&
           played.amount >= priced.amount && (priced.kind == WinKindPayline || played.symbols == priced.symbols);
}

// The rows of `machine` of a kind beyond awards and notes that apply to `evaluation`.
std::vector<const DrawnPay*> RowsOf(const std::string& machine, const Evaluation& evaluation) {
    std::vector<const DrawnPay*> rows;
    for (const DrawnPay& d : DrawnPays)
        if (machine == d.machine && d.kind != Drawn::Award && d.kind != Drawn::Note && WentThrough(evaluation, d))
            rows.push_back(&d);
    return rows;
}
bool Has(const std::vector<const DrawnPay*>& rows, Drawn kind) {
    return std::any_of(rows.begin(), rows.end(), [kind](const DrawnPay* d) { return d->kind == kind; });
}

// Which rows set their pays aside: every row of the machine, or those `takes` names.
using RowFilter = std::function<bool(const DrawnPay*)>;

Comparable SetDrawnAside(const std::string& machine, const std::vector<Evaluation>& evaluations,
                         const std::vector<WinRecord>& priced, std::set<const DrawnPay*>& applied,
                         std::vector<std::string>& drawnPart, const RowFilter& takes = nullptr) {
    Comparable c;
    bool pricedLinesAside = false, pricedAside = false;
    std::vector<WinRecord> respun; // play's records of the evaluations made after a re-spin of cells
    bool respunSpin = false;
    // A row applies from the first evaluation made in its phase on (a feature the insta-spin plays within
    // a frame makes its evaluations after that one in the phase the machine is back in).
    std::vector<const DrawnPay*> rows;
    for (size_t e = 0; e < evaluations.size(); ++e) {
        for (const DrawnPay* d : RowsOf(machine, evaluations[e]))
            if (std::find(rows.begin(), rows.end(), d) == rows.end() && (!takes || takes(d))) rows.push_back(d);
        applied.insert(rows.begin(), rows.end());
        const bool lines = Has(rows, Drawn::SpinLines), later = e > 0 && Has(rows, Drawn::LaterEvaluations),
                   whole = Has(rows, Drawn::WholeSpin), respin = Has(rows, Drawn::RespunCells),
                   laterSpin = e > 0 && Has(rows, Drawn::LaterSpins);
        if (e == 0) {
            pricedLinesAside = lines;
            pricedAside = whole;
        }
        respunSpin = respunSpin || respin;
        // A later spin of the machine's own is priced at its own stops, drawn as it started.
        if (laterSpin) drawnPart.push_back(std::to_string(e) + " stops " + StopsText(evaluations[e].stops));
        for (const WinRecord& w : evaluations[e].wins) {
            const DrawnPay* award = nullptr;
            for (const DrawnPay& d : DrawnPays)
                if (machine == d.machine && Names(d, w) && (!takes || takes(&d))) award = &d;
            if (award) applied.insert(award);
            if (laterSpin) continue;
            // An award of nothing (a trigger's record before its feature has paid) is set aside but
            // pays nothing a draw could move.
            if (award && award->kind == Drawn::Award && w.amount == 0 && !whole && !later && !lines) continue;
            if (award || whole || later || (lines && IsLineRecord(w)))
                drawnPart.push_back(std::to_string(e) + " " + w.text);
            else if (respin)
                respun.push_back(w);
            else
                c.play.push_back(w);
        }
    }
    for (const WinRecord& w : priced) {
        if (pricedAside || (pricedLinesAside && IsLineRecord(w))) continue;
        auto kept = std::find_if(respun.begin(), respun.end(), [&w](const WinRecord& p) { return Keeps(p, w); });
        if (respunSpin && kept != respun.end())
            respun.erase(kept);
        else
            c.priced.push_back(w);
    }
    for (const WinRecord& w : respun)
        drawnPart.push_back("re-spun " + w.text);
    return c;
}

class StopSetsAsPlayed : public testing::TestWithParam<RegisteredMachineCase> {
protected:
    static void SetUpTestSuite() { MachineRegistrations::RegisterMachines(); }
    static void TearDownTestSuite() { MachineRegistrations::UnregisterMachines(); }
};

TEST_P(StopSetsAsPlayed, EveryStopSetPaysWhatItsStopsPay) {
    const RegisteredMachineCase& c = GetParam();
    const auto started = std::chrono::steady_clock::now();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer().FrameMs(FrameMs).InWorld(c.world);
    options.seed = 28000u + static_cast<uint32_t>(c.gameId) * 2u + static_cast<uint32_t>(c.world);
    options.realWorldCents = 1000000000;
    options.dreamWorldCents = 1000000000;
    HeadlessMachineDriver driver(options);
    // The fresh machine of the same kind, built before the played one (whose start seeds the
    // generator) and never spun: it prices every stop set too.
    std::unique_ptr<VarnixGameClass> freshGame =
        GameFactory::CreateGame(c.gameId, &driver.Host(), nullptr, nullptr, nullptr);
    auto* fresh = dynamic_cast<SlotMachineBase*>(freshGame.get());
    SlotMachineBase* m = driver.StartGame(c.gameId);
    if (!m || !fresh) GTEST_SKIP() << c.machine << " builds no reel machine";
    ASSERT_TRUE(driver.Load());
    // A machine may open a choice of its own as the money goes in (it then waits for its opening click).
    ASSERT_TRUE(driver.Insert("2000") || m->GetCredits() > 0);
    MakeOpeningClick(driver, c.machine);
    const bool pricedState = dynamic_cast<SpinPriceState*>(m) != nullptr;
    const PricedState* pricedAs = nullptr;
    for (const PricedState& p : PricedStates)
        if (c.machine == p.machine) pricedAs = &p;
    // The state a spin pays with, as the driver read it outside the evaluation.
    auto stateItPaysWith = [pricedAs](const PlayedSpin& spin, bool freeSpin = false) {
        const PaysWith with = !pricedAs  ? PaysWith::Landing
                              : freeSpin ? pricedAs->freeSpinsPayWith
                                         : pricedAs->paysWith;
        return with == PaysWith::Left ? spin.leftState : spin.landingState;
    };
    const bool ownStops = std::any_of(std::begin(OwnStopsRules), std::end(OwnStopsRules),
                                      [&c](const OwnStops& o) { return c.machine == o.machine; });
    const bool stopsRedrawn = std::any_of(std::begin(StopsRedrawnRules), std::end(StopsRedrawnRules),
                                          [&c](const StopsRedrawn& r) { return c.machine == r.machine; });
    const bool freeSpinsDrawn = std::any_of(std::begin(FreeSpinsDrawnRules), std::end(FreeSpinsDrawnRules),
                                            [&c](const FreeSpinsDrawn& f) { return c.machine == f.machine; });

    const StopSetMaker::Chosen chosen = StopSetMaker::ForMachine(*m, c.gameId, c.world, RandomStopSets);
    const std::vector<int32_t>& special = chosen.special;
    std::vector<StopSet> sets = chosen.sets;

    Player player(driver, m, c.machine);
    int failures = 0, compared = 0, notLanded = 0;
    std::map<const OpenDivergence*, int> openSeen;
    std::set<const DrawnPay*> applied;
    // Where each drawn pay applied (the stop set, the bet and the state the spin landed with), for the
    // plays again.
    struct Occasion {
        std::vector<int> stops;
        bool most;
        std::vector<int64_t> state;
    };
    std::map<const DrawnPay*, std::vector<Occasion>> occasions;

    // What `pricer` pays for the stops of `played` at its bet and lines, with the state `played` was
    // evaluated with where the machine's pays read one (the pricer's own put back afterwards).
    auto price = [](SlotMachineBase* pricer, const Evaluation& played) {
        int stops[SlotMachineBase::MaxReels] = {};
        for (size_t r = 0; r < played.stops.size() && r < SlotMachineBase::MaxReels; ++r)
            stops[r] = played.stops[r];
        auto* state = dynamic_cast<SpinPriceState*>(pricer);
        std::vector<int64_t> kept;
        if (state) {
            kept = state->GetSpinPriceState();
            state->SetSpinPriceState(played.priceState);
        }
        pricer->EvaluateStops(stops, played.betPerLine, played.lines);
        std::vector<WinRecord> priced = pricer->GetWins();
        if (state) state->SetSpinPriceState(kept);
        return priced;
    };
    std::set<const DrawnPay*> spinApplied; // the drawn pays set aside for the spin priced last
    auto compare = [&](const std::string& how, const PlayedSpin& spin, const std::vector<Evaluation>& evaluations,
                       const std::string& where, const std::vector<WinRecord>& priced) {
        std::vector<std::string> drawnPart;
        const Comparable cmp = SetDrawnAside(c.machine, evaluations, priced, spinApplied, drawnPart);
        applied.insert(spinApplied.begin(), spinApplied.end());
        ++compared;
        if (Unmatched(cmp.play, cmp.priced).empty() && Unmatched(cmp.priced, cmp.play).empty()) return;
        if (const OpenDivergence* open = OpenDivergenceOf(c.machine, evaluations.front().inFreeSpins)) {
            ++openSeen[open];
            return;
        }
        if (++failures > ShownFailures) return;
        std::vector<WinRecord> played;
        for (const Evaluation& e : evaluations)
            played.insert(played.end(), e.wins.begin(), e.wins.end());
        ADD_FAILURE() << c.machine << ", " << how << ": stops " << StopsText(evaluations.front().stops) << ", bet "
                      << evaluations.front().betPerLine << " on " << evaluations.front().lines << " lines, priced "
                      << where << "\n    play (" << evaluations.size() << " evaluation(s), phases" << PhasesText(spin)
                      << "):" << Describe(played) << "\n    EvaluateStops:" << Describe(priced);
    };
    // A price the test could not take fails the case, but where a rule of the machine explains it.
    int unpriced = 0;
    auto notPriced = [&](const std::string& how, const std::string& why) {
        if (++unpriced <= ShownFailures) ADD_FAILURE() << c.machine << ", " << how << ": not priced: " << why;
    };
    // What EvaluateStops must leave as it found it: everything the machine's play reads or shows but
    // the reels it leaves at the stops and the win list it fills (and the win it shows of that list).
    auto playState = [](const SlotMachineBase& machine) {
        std::vector<int64_t> state = {machine.GetPhase(),
                                      machine.GetScreen(),
                                      machine.GetCredits(),
                                      machine.GetPaidMeter(),
                                      machine.GetPendingWin(),
                                      machine.GetBetPerLine(),
                                      machine.GetLinesPlayed(),
                                      machine.IsInFreeSpins(),
                                      machine.GetFreeSpinsLeft(),
                                      machine.GetFreeSpinsPlayed(),
                                      machine.GetFreeSpinTotal(),
                                      machine.GetBonusGameTotal(),
                                      machine.GetInGameBonusTotal(),
                                      machine.GetExtraFeatureTotal()};
        if (const auto* priced = dynamic_cast<const SpinPriceState*>(&machine)) {
            const std::vector<int64_t> own = priced->GetSpinPriceState();
            state.insert(state.end(), own.begin(), own.end());
        }
        return state;
    };
    int leftBehind = 0;
    auto leavesNothing = [&](const std::string& how, const std::string& where, const std::vector<int64_t>& before,
                             const SlotMachineBase& machine) {
        const std::vector<int64_t> after = playState(machine);
        if (before != after && ++leftBehind <= ShownFailures) {
            std::ostringstream os;
            for (size_t i = 0; i < std::max(before.size(), after.size()); ++i)
                if (i >= before.size() || i >= after.size() || before[i] != after[i])
                    os << " [" << i << "] " << (i < before.size() ? std::to_string(before[i]) : "-") << " -> "
                       << (i < after.size() ? std::to_string(after[i]) : "-");
            ADD_FAILURE() << c.machine << ", " << how << ": EvaluateStops changed the play state of " << where << ":"
                          << os.str();
        }
    };

    // The free spins of the first rounds land on random stops of the free-spin strips (within the
    // sliders' reach) and are priced on the machine in its free spins, once the free spin's win has
    // counted up. A fresh machine cannot price them: no machine enters its free spins but by playing
    // into them (the trigger's path loads the free-spin strips and sets the round's multipliers and
    // state).
    std::mt19937 freePick(99u + static_cast<uint32_t>(c.gameId));
    if (!freeSpinsDrawn)
        player.ChooseFreeSpins(
            [&]() {
                const Strips now(*m);
                int reach = now.Length();
                for (int r = 0; r < now.Reels(); ++r)
                    if (const VarnixSnappingSliderControl* slider = m->GetReelStopSlider(r))
                        reach = std::min(reach, slider->GetStepCount());
                std::vector<int> stops;
                for (int r = 0; r < now.Reels(); ++r)
                    stops.push_back(static_cast<int>(freePick() % static_cast<uint32_t>(std::max(reach, 1))));
                return stops;
            },
            [&](const Evaluation& played, const PlayedSpin& spin) {
                // Cells drawn again after the stops (RespunCells): the re-spins move row 1's stops with
                // the cells they draw, so the grid priced is the one the chosen stops landed on.
                Evaluation own = played;
                own.priceState = stateItPaysWith(spin, true);
                if (Has(RowsOf(c.machine, played), Drawn::RespunCells)) own.stops = spin.landed;
                compare("a free spin", spin, {played}, "in its free spins on the machine that played it",
                        price(m, own));
            });

    // A machine that stops taking spins ends the case (its first failure tells why).
    bool stuck = false;
    auto playSet = [&](const std::string& how, bool most, const std::function<bool()>& launch,
                       const std::vector<int>* wanted, PlayedSpin& spin) -> bool {
        std::string why;
        if (stuck) return false;
        if (!player.ReadyFor(most)) {
            stuck = true;
            ADD_FAILURE() << c.machine << ", " << how << ": the machine never became ready (phase " << m->GetPhase()
                          << ", credits " << m->GetCredits() << ", bet " << m->GetBetPerLine() << " on "
                          << m->GetLinesPlayed() << " lines)";
            return false;
        }
        if (wanted && !player.SetSliders(*wanted, why)) {
            stuck = true;
            ADD_FAILURE() << c.machine << ", " << how << ": " << why;
            return false;
        }
        if (!player.Play(launch, spin, why)) {
            stuck = true;
            ADD_FAILURE() << c.machine << ", " << how << ": " << why;
            return false;
        }
        if (wanted && spin.landed != *wanted && !ownStops && ++notLanded <= ShownFailures)
            ADD_FAILURE() << c.machine << ", " << how << ": play landed on " << StopsText(spin.landed) << ", not "
                          << StopsText(*wanted);
        return !spin.evaluations.empty();
    };
    // The spins the machine makes by itself after the spin's own (rows LaterSpins), each priced at the
    // stops it landed on.
    const bool laterSpins = std::any_of(std::begin(DrawnPays), std::end(DrawnPays), [&c](const DrawnPay& d) {
        return c.machine == d.machine && d.kind == Drawn::LaterSpins;
    });
    auto pricePlayed = [&](const std::string& how, const PlayedSpin& spin, const std::vector<WinRecord>* beforePrice,
                           bool onSliders) {
        // The spin is priced with the state the driver read as it landed, or as the spin left it where
        // its own draw sets the state it pays with (PricedStates).
        Evaluation own = spin.evaluations.front();
        own.priceState = stateItPaysWith(spin);
        // A machine whose cells draw their own stops lands every row of a reel on its strip's next
        // stops only on the step stops: a spin that drew its cells (a developer outcome) shows no set
        // of reel stops, and the stops it names are those of row 1 alone. It is landed again on the
        // sliders and priced there.
        if (!onSliders && CellsDrawTheirOwnStops(c.machine)) return;
        // Cells drawn again after the stops (RespunCells): the grid the stops showed is priced, the cells
        // its wins hold being the ones the re-spins keep.
        if (!spin.landed.empty() && Has(RowsOf(c.machine, spin.evaluations.front()), Drawn::RespunCells))
            own.stops = spin.landed;
        if (beforePrice) compare(how, spin, spin.evaluations, "on the machine as the last spin left it", *beforePrice);
        compare(how, spin, spin.evaluations, "on the machine that played it", price(m, own));
        compare(how, spin, spin.evaluations, "on a fresh machine", price(fresh, own));
        if (!laterSpins) return;
        for (size_t e = 1; e < spin.evaluations.size(); ++e) {
            const std::string later =
                how + ", the spin the machine made by itself after it (evaluation " + std::to_string(e) + ")";
            compare(later, spin, {spin.evaluations[e]}, "on the machine that played it", price(m, spin.evaluations[e]));
            compare(later, spin, {spin.evaluations[e]}, "on a fresh machine", price(fresh, spin.evaluations[e]));
        }
    };

    auto play = [m]() {
        if (!m->CanPlay()) return false;
        m->DoCommand(CommandPlay);
        return m->GetPhase() == PhaseSpinning;
    };
    auto maxBet = [m]() {
        if (!m->CanBetMax()) return false;
        m->DoCommand(CommandMaxBet);
        return m->GetPhase() == PhaseSpinning;
    };
    // One stop set played and priced; the drawn pays it showed noted for the plays again.
    // One stop set played and priced; the drawn pays it showed noted for the plays again. Just before
    // the spin the machine prices `decoy` too (another stop set, at the most), so that a state
    // EvaluateStops left behind would be what the spin reads; on the fresh machine the stops are priced
    // again after the decoy, and must pay as they did.
    auto playAndPrice = [&](const std::string& how, bool most, const std::function<bool()>& launch,
                            const std::vector<int>* wanted, const std::vector<int>& decoy) -> std::vector<int> {
        PlayedSpin spin;
        std::vector<WinRecord> beforePrice;
        Evaluation before;
        const bool priceBefore = wanted && !pricedState;
        if (!stuck && player.ReadyFor(most)) {
            const std::vector<int64_t> state = playState(*m);
            before.stops = wanted ? *wanted : decoy;
            before.betPerLine = most ? m->GetMaxBetPerLine() : m->GetBetPerLine();
            before.lines = most ? m->GetMaxLines() : m->GetLinesPlayed();
            if (priceBefore) beforePrice = price(m, before);
            Evaluation other;
            other.stops = decoy;
            other.betPerLine = m->GetMaxBetPerLine();
            other.lines = m->GetMaxLines();
            price(m, other);
            leavesNothing(how, "the machine about to play", state, *m);
            if (wanted) {
                const std::vector<int64_t> freshState = playState(*fresh);
                const std::vector<WinRecord> first = price(fresh, before);
                price(fresh, other);
                const std::vector<WinRecord> again = price(fresh, before);
                leavesNothing(how, "a fresh machine", freshState, *fresh);
                if ((!Unmatched(first, again).empty() || !Unmatched(again, first).empty()) &&
                    ++leftBehind <= ShownFailures)
                    ADD_FAILURE() << c.machine << ", " << how << ": stops " << StopsText(before.stops) << " at "
                                  << before.betPerLine << " on " << before.lines
                                  << " lines priced on a fresh machine, then " << StopsText(decoy)
                                  << " priced, then the first stops again:" << Describe(first)
                                  << "\n    and then:" << Describe(again);
            }
        }
        if (!playSet(how, most, launch, wanted, spin)) {
            if (!stuck) notPriced(how, "the spin made no evaluation outside its free spins");
            return spin.landed;
        }
        const bool sameBet = before.betPerLine == spin.evaluations.front().betPerLine &&
                             before.lines == spin.evaluations.front().lines &&
                             before.stops == spin.evaluations.front().stops;
        // A machine that takes its stops from a rule of its own lands elsewhere (OwnStopsRules); one that
        // draws reels again before it pays evaluates other stops (StopsRedrawnRules).
        if (priceBefore && !sameBet && !ownStops && !(stopsRedrawn && spin.evaluations.front().stops != spin.landed))
            notPriced(how, "before the spin: its evaluation was of stops " + StopsText(spin.evaluations.front().stops) +
                               " at " + std::to_string(spin.evaluations.front().betPerLine) + " on " +
                               std::to_string(spin.evaluations.front().lines) + " lines, the price of " +
                               StopsText(before.stops) + " at " + std::to_string(before.betPerLine) + " on " +
                               std::to_string(before.lines));
        spinApplied.clear();
        pricePlayed(how, spin, priceBefore && sameBet ? &beforePrice : nullptr, wanted != nullptr);
        for (const DrawnPay* d : spinApplied) {
            auto& list = occasions[d];
            if (std::none_of(list.begin(), list.end(),
                             [&](const Occasion& o) { return o.stops == spin.landed && o.most == most; }))
                list.push_back({spin.landed, most, spin.landingState});
        }
        return spin.landed;
    };

    // The developer outcomes at max bet, each landed again at the least bet.
    for (int outcome = 2; outcome <= 7; ++outcome) {
        const std::string how = "developer outcome " + std::to_string(outcome);
        const std::vector<int> landed = playAndPrice(
            how + " at the most", true,
            [&player, m, outcome]() {
                if (!m->CanBetMax()) return false;
                player.PressKey(OIS::KC_1 + (outcome - 2));
                player.PressKey(OIS::KC_B);
                return m->GetPhase() == PhaseSpinning;
            },
            nullptr, sets[static_cast<size_t>(outcome) % sets.size()].stops);
        if (!landed.empty()) sets.push_back({how + "'s stops", landed});
    }
    for (size_t i = 0; i < sets.size(); ++i) {
        const StopSet& set = sets[i];
        const std::vector<int>& decoy = sets[(i + 1) % sets.size()].stops;
        if (set.name.rfind("developer outcome", 0) != 0)
            playAndPrice(set.name + " at the most", true, maxBet, &set.stops, decoy);
        playAndPrice(set.name + " at the least", false, play, &set.stops, decoy);
    }

    // Every pay set aside as drawn is drawn: each stop set it was set aside on is played again at several
    // seeds, the state its spin landed with set again as the spin starts (a state the spin's start draws
    // is part of the price, not a draw after the stops). A stop set whose set-aside pay is the same at
    // every seed is not drawn there: play's records, that pay among them, must be what EvaluateStops
    // prices, on the machine and on a fresh one. A row drawn on none of its stop sets fails too (but
    // where its draw stands for several spins or is a choice the insta-spin makes alike, `drawnAgain`).
    int sameAtEverySeed = 0, replays = 0;
    std::map<const OpenSamePay*, int> openSameSeen;
    for (const auto& [d, list] : occasions) {
        bool changed = false, shown = false;
        std::ostringstream seen;
        const std::string row =
            std::string(d->text ? "\"" + std::string(d->text) + "\"" : "a row") + " (" + d->draw + ")";
        const RowFilter onlyThis = [d = d](const DrawnPay* other) { return other == d; };
        const RowFilter allButThis = [d = d](const DrawnPay* other) { return other != d; };
        for (size_t o = 0; o < list.size() && !stuck; ++o) {
            const Occasion& occasion = list[o];
            std::vector<std::vector<std::string>> pays;
            PlayedSpin last;
            bool same = true;
            const int moreSeeds = std::max(DrawnPayMoreSeeds, d->seeds);
            for (int seed = 0; !stuck && (seed < DrawnPaySeeds || (same && seed < moreSeeds)); ++seed) {
                SeedRandom(options.seed * 7919u + static_cast<uint32_t>(o) * 131u + static_cast<uint32_t>(seed) +
                           static_cast<uint32_t>(d - DrawnPays) * 100003u);
                const auto launch = [&, most = occasion.most, state = occasion.state]() {
                    const bool launched = most ? maxBet() : play();
                    if (launched && !state.empty())
                        if (auto* held = dynamic_cast<SpinPriceState*>(m)) held->SetSpinPriceState(state);
                    return launched;
                };
                PlayedSpin spin;
                ++replays;
                if (!playSet("a play again for a drawn pay", occasion.most, launch, &occasion.stops, spin)) break;
                std::set<const DrawnPay*> appliedAgain;
                std::vector<std::string> part;
                SetDrawnAside(c.machine, spin.evaluations, {}, appliedAgain, part, onlyThis);
                std::sort(part.begin(), part.end());
                same = pays.empty() || (same && part == pays.front());
                pays.push_back(part);
                last = spin;
            }
            if (pays.empty()) continue;
            const bool showsIt = std::any_of(pays.begin(), pays.end(), [](const auto& p) { return !p.empty(); });
            shown = shown || showsIt;
            changed = changed || !same;
            seen << " " << StopsText(occasion.stops) << (occasion.most ? " (most)" : " (least)");
            if (!same || !showsIt || last.evaluations.empty()) continue;
            // Not drawn on these stops: the pay is priced, as play paid it.
            ++sameAtEverySeed;
            Evaluation own = last.evaluations.front();
            own.priceState = stateItPaysWith(last);
            if (!last.landed.empty() && Has(RowsOf(c.machine, own), Drawn::RespunCells)) own.stops = last.landed;
            bool pricedAsPlayed = true;
            for (SlotMachineBase* pricer : {m, fresh}) {
                std::set<const DrawnPay*> ignored;
                std::vector<std::string> drawnPart;
                const Comparable cmp =
                    SetDrawnAside(c.machine, last.evaluations, price(pricer, own), ignored, drawnPart, allButThis);
                pricedAsPlayed = pricedAsPlayed && Unmatched(cmp.play, cmp.priced).empty() &&
                                 Unmatched(cmp.priced, cmp.play).empty();
            }
            std::ostringstream each;
            for (size_t k = 0; k < pays.size(); ++k) {
                each << "\n      seed " << k + 1 << ":";
                for (const std::string& record : pays[k])
                    each << " [" << record << "]";
            }
            const OpenSamePay* open = pricedAsPlayed ? nullptr : OpenSamePayOf(c.machine, c.world, *d);
            if (open) ++openSameSeen[open];
            std::cout << "[ same     ] " << c.machine << (c.world == DreamWorld ? " Dream" : " Real") << ", " << row
                      << ": stops " << StopsText(occasion.stops) << (occasion.most ? " at the most" : " at the least")
                      << " paid the same at " << pays.size() << " seeds, "
                      << (pricedAsPlayed ? "priced as played"
                          : open         ? "not priced (open)"
                                         : "NOT priced")
                      << each.str() << std::endl;
            EXPECT_TRUE(pricedAsPlayed || open)
                << c.machine << ": " << row << " set aside as drawn on stops " << StopsText(occasion.stops)
                << (occasion.most ? " at the most" : " at the least")
                << ", but it paid the same at every seed and EvaluateStops does not price it:" << each.str()
                << "\n    play:" << Describe(RecordsOf(last)) << "\n    EvaluateStops:" << Describe(price(fresh, own));
        }
        // Never shown again: the stops alone do not bring it (a state of the machine's own does).
        EXPECT_TRUE(changed || !shown || stuck || !d->drawnAgain || OpenSamePayOf(c.machine, c.world, *d))
            << c.machine << ": " << row << " set aside as drawn, but it paid the same at every seed on" << seen.str();
    }

    for (const OpenSamePay& o : OpenSamePays) {
        if (c.machine != o.machine || c.world != o.world || stuck) continue;
        EXPECT_GT(openSameSeen[&o], 0) << c.machine << ": the open same-at-every-seed pay \"" << o.what
                                       << "\" is no longer found; take it out of OpenSamePays";
    }

    for (const OpenDivergence& o : OpenDivergences) {
        if (c.machine != o.machine || stuck || (o.inFreeSpins && player.ChosenFreeSpins() == 0)) continue;
        EXPECT_GT(openSeen[&o], 0) << c.machine << ": the open divergence \"" << o.what
                                   << "\" is no longer seen; take it out of OpenDivergences";
    }
    int open = 0;
    for (const auto& [o, n] : openSeen)
        open += n;

    // Every free spin chosen lands and is priced, and a machine with free spins prices some, but where
    // its free spins' pays are drawn after their stops (FreeSpinsDrawnRules).
    const std::vector<std::string>& faults = player.FreeSpinFaults();
    for (size_t i = 0; i < faults.size() && i < static_cast<size_t>(ShownFailures); ++i)
        ADD_FAILURE() << c.machine << ": " << faults[i];
    EXPECT_TRUE(faults.empty()) << c.machine << ": " << faults.size() << " chosen free spins not priced";
    const bool freeSpinsPaid = std::any_of(std::begin(DrawnPays), std::end(DrawnPays), [&c](const DrawnPay& d) {
        return c.machine == d.machine && d.kind == Drawn::Award && std::string(d.text) == "Free Spins Paid:";
    });
    if (!stuck && !freeSpinsDrawn && (freeSpinsPaid || player.FreeSpinRounds() > 0)) {
        EXPECT_GT(player.ChosenFreeSpins(), 0)
            << c.machine << ": " << player.FreeSpinRounds() << " free-spin rounds won, no free spin priced";
    }
    EXPECT_EQ(unpriced, 0) << c.machine << ": prices the test could not take";
    EXPECT_EQ(leftBehind, 0) << c.machine << ": EvaluateStops calls that left the machine changed";

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ summary  ] " << c.machine << (c.world == DreamWorld ? " Dream" : " Real") << ": " << sets.size()
              << " stop sets, " << compared << " prices, " << failures << " differ, " << notLanded << " not landed, "
              << player.ChosenFreeSpins() << " free spins on chosen stops (" << player.FreeSpinsNotLanded()
              << " not landed, " << player.FreeSpinRounds() << " rounds), " << unpriced << " not priced, " << leftBehind
              << " left behind, " << applied.size() << " drawn pays set aside (" << replays << " plays again, "
              << sameAtEverySeed << " stop sets the same at every seed), " << open
              << " prices of open divergences, special symbols";
    for (int32_t s : special)
        std::cout << " " << s;
    std::cout << ", " << seconds << " s" << std::endl;
}

// The tables name registered machines only, so that an entry cannot outlive its machine, and a machine
// that prices a state of its own is listed with the state.
TEST(StopSetsAsPlayedTables, NameRegisteredMachinesAndTheirStates) {
    std::map<std::string, int32_t> registered;
    for (const RegisteredMachineCase& c : RegisteredMachineCases())
        registered.emplace(c.machine, c.gameId);
    for (const DrawnPay& d : DrawnPays)
        EXPECT_TRUE(registered.count(d.machine)) << d.machine;
    for (const OwnStops& o : OwnStopsRules)
        EXPECT_TRUE(registered.count(o.machine)) << o.machine;
    for (const StopsRedrawn& r : StopsRedrawnRules)
        EXPECT_TRUE(registered.count(r.machine)) << r.machine;
    for (const FreeSpinsDrawn& f : FreeSpinsDrawnRules)
        EXPECT_TRUE(registered.count(f.machine)) << f.machine;
    for (const OpenDivergence& o : OpenDivergences)
        EXPECT_TRUE(registered.count(o.machine)) << o.machine;
    // An open same-at-every-seed pay names a row of DrawnPays.
    for (const OpenSamePay& o : OpenSamePays)
        EXPECT_TRUE(std::any_of(std::begin(DrawnPays), std::end(DrawnPays),
                                [&o](const DrawnPay& d) { return OpenSamePayOf(o.machine, o.world, d) == &o; }))
            << o.machine << ": " << o.what;
    MachineRegistrations::RegisterMachines();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    for (const auto& entry : registered) {
        const std::string& machine = entry.first;
        const int32_t id = entry.second;
        const bool listed = std::any_of(std::begin(PricedStates), std::end(PricedStates),
                                        [&machine](const PricedState& p) { return machine == p.machine; });
        std::unique_ptr<VarnixGameClass> game = GameFactory::CreateGame(id, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_EQ(dynamic_cast<SpinPriceState*>(game.get()) != nullptr, listed) << machine;
    }
    MachineRegistrations::UnregisterMachines();
}

std::string CaseName(const testing::TestParamInfo<RegisteredMachineCase>& c) {
    return RegisteredMachineCaseName(c.param);
}

INSTANTIATE_TEST_SUITE_P(StopSetsAsPlayed, StopSetsAsPlayed, testing::ValuesIn(RegisteredMachineCases()), CaseName);

} // namespace StopSetsAsPlayedTesting
