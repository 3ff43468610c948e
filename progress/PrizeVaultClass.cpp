// The prize vault's construction and release, its saved progress, the player's values it reads,
// and its sounds.
#include "progress/PrizeVaultClass.h"

#include "app/PlayerRoster.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SavedRecordBatch.h"
#include "progress/AchievementStore.h"
#include "progress/PrizeVaultCardGamePrize.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/PrizeVaultTransition.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <limits>

namespace T = PrizeVaultTables;

namespace {

constexpr int FullVolume = 100;

// Gives -1 when there is no roster. Loading, saving and the achievement count all take the player
// from here, so they refer to the same one.
int CurrentPlayerId() {
    PlayerRoster* roster = GetPlayerRoster();
    return roster ? roster->GetCurrentPlayerId() : -1;
}

// Returns a sample even for a null path; such an empty one is a slot that gets its file later, as
// PlayEffect does for the effect samples.
std::unique_ptr<VarnixSample> OpenSample(const char* path, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    if (path) sample->OpenStream(path, group);
    return sample;
}

} // namespace

// --- construction ------------------------------------------------------------------------------------

PrizeVaultClass::PrizeVaultClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse), transition_(std::make_unique<PrizeVaultTransition>()) {
    // The count has to be known before LoadRecord runs at the end of the constructor, because
    // saved prize states are checked against it. ApplyTestMarker may replace it in between, so
    // that order matters too.
    if (AchievementStore* store = GetAchievementStore()) achievementCount_ = store->CountEarned(CurrentPlayerId());

    root_ = std::make_unique<VarnixGUIControl>();
    AddChild(root_.get());
    mainGroup_ = std::make_unique<VarnixGUIControl>();
    root_->AddChild(mainGroup_.get());
    view_ = VaultViewRoom;
    miniGamePanel_ = std::make_unique<VarnixGUIControl>();
    offerPanel_ = std::make_unique<VarnixGUIControl>();
    messagePalette_ = std::make_unique<VarnixButtonPalette>();
    // The groups stay owned by their members, and root_ only refers to them. The cast gives the
    // braced list a single element type. All three start hidden and without input, unlike
    // mainGroup_.
    for (VarnixGUIControl* group :
         {miniGamePanel_.get(), offerPanel_.get(), static_cast<VarnixGUIControl*>(messagePalette_.get())}) {
        group->SetInputEnabled(false);
        group->SetVisible(false);
        root_->AddChild(group);
    }

    ApplyTestMarker();
    PostGameEvent(GameEventEnableMenu, 0, 0);
    PostGameEvent(GameEventShowMenu, 0, 0);
    LoadRecord();
}

// The presence of the marker file alone turns this on. Dice rolls can only be changed by a
// difference, so a player holding 30 gets TestFillCount - 30, which is negative for one who holds
// more than the target. The achievement count is replaced in this object only, while the roster
// values are written with the next save of the player.
void PrizeVaultClass::ApplyTestMarker() {
    if (!Platform::FileExists(TestMarkerFile)) return;
    PlayerRoster* roster = GetPlayerRoster();
    if (roster) {
        roster->SetCurrentRealWorldBalance(TestFillCents);
        roster->SetCurrentDreamWorldBalance(TestFillCents);
        roster->SetCurrentVIPPoints(TestFillVIPPoints);
        // The roster's count is the only one: the fill goes there.
        roster->AddCurrentDiceRolls(TestFillCount - roster->GetCurrentDiceRolls());
    }
    achievementCount_ = TestFillCount;
    Platform::LogLine("Prize vault: test fill (balances, VIP points, achievements and dice rolls)");
}

// Without a stats manager, or with a fresh record, all members keep the values they started with.
// Otherwise this is the inverse of BuildSaveRecord, and a field added to one has to be added to
// the other.
void PrizeVaultClass::LoadRecord() {
    StatsManager* stats = GetStatsManager();
    if (!stats) return;
    const PrizeVaultSaveRecord record = PrizeVaultSaveRecord::Load(*stats, CurrentPlayerId());
    if (record.fresh) return;
    // The record counts maps from 0 and mapGates_ from 1, so mapPieces[2] belongs in mapGates_[3].
    // Entry 0 of mapGates_ is not part of the record.
    for (int i = 0; i < PrizeVaultSaveRecord::MapCount; ++i)
        mapGates_[static_cast<size_t>(i + 1)] = record.mapPieces[i];
    finalUnlockDone_ = record.finalUnlockDone;
    fresh_ = false;
    for (size_t i = 0; i < unlockFlags_.size(); ++i)
        unlockFlags_[i] = record.unlockFlags[i];
    // A prize opens only once the achievement count reaches its requirement. A damaged or edited
    // record can mark one open below it, which would let its Redeem button unlock a machine (or
    // hand out rolls or an item) early: such a prize loads locked, and opens by the rule once the
    // count gets there. A prize already redeemed keeps that state; it gives nothing more.
    int lockedAgain = 0;
    // The ExistingPrizeCount test must come before the Catalogue lookup, since it keeps the index
    // inside the catalogue; prizes beyond it take their saved state as it is. With a requirement
    // of 40, a count of 39 locks an open prize again and a count of 40 leaves it open.
    for (int p = 0; p < PrizeCount; ++p) {
        PrizeState state = static_cast<PrizeState>(record.prizeStates[p]);
        if (state == PrizeUnlocked && p < T::ExistingPrizeCount &&
            achievementCount_ < T::Catalogue[p].requiredAchievements) {
            state = PrizeLocked;
            ++lockedAgain;
        }
        prizes_[static_cast<size_t>(p)].state = state;
    }
    if (lockedAgain > 0)
        Platform::LogLine("Prize vault: " + std::to_string(lockedAgain) +
                          " prize(s) saved as open below its achievement count (" + std::to_string(achievementCount_) +
                          ") stay locked");
    position_ = record.position;
    inTomb_ = record.inTomb;
    // Only the kind of a held card is saved; its value is worked out from the kind again. The
    // leave-tomb flag is not saved either and is rebuilt from the cards here.
    for (int32_t kind : record.heldCards) {
        auto card = MakeCard(static_cast<MiniGameCardKind>(kind), PrizeVaultSaveRecord::CardValue(kind));
        card->image.SetScale(0.5f);
        heldCards_.push_back(std::move(card));
        if (kind == CardLeaveTomb) holdsLeaveTombCard_ = true;
    }
}

// The card owns its text area and textPicture points to it, so the two must live and go together.
// The font is whatever fonts_ holds at the time of the call; the constructor rebuilds the held
// cards without having loaded any fonts itself.
std::unique_ptr<MiniGameCard> PrizeVaultClass::MakeCard(MiniGameCardKind kind, int32_t value) const {
    auto card = std::make_unique<MiniGameCard>();
    card->kind = kind;
    card->value = value;
    card->text = std::make_unique<VarnixTextArea>();
    const VarnixRect r = PixelRectToScreen(T::CardTextRect);
    card->text->Create(r.x, r.y, r.width, r.height);
    card->text->SetFont(fonts_[T::FontCard].get());
    card->text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    card->text->SetText("");
    card->textPicture.SetTextArea(card->text.get());
    const VarnixPoint at = PixelToScreen(T::CardPoint);
    card->image.SetPosition(at.x, at.y);
    card->textPicture.SetPosition(at.x, at.y);
    card->image.SetAlpha(1.0f);
    return card;
}

PrizeVaultClass::~PrizeVaultClass() {
    // A turn left under way (the game closed while the die rolled, the piece walked, or a map
    // piece's message or a card showed) is played out first, so the roll it spent and where it
    // took the piece are saved together. A payout the player did not wait for is paid now, and the
    // cards it used leave the record together with the money reaching the player record.
    const bool playedOut = PlayOutTurn();
    // SettleOwedPayout stands on the left so that it runs in any case. With the operands swapped,
    // a turn that was played out would short-circuit the test and its payout would be lost.
    const bool settled = SettleOwedPayout() || playedOut;

    // Children leave their parents before either is freed, and root_ goes last because the groups
    // are removed from it.
    RemoveChild(root_.get());
    for (VarnixGUIControl* group : {mainGroup_.get(), miniGamePanel_.get(), offerPanel_.get(),
                                    static_cast<VarnixGUIControl*>(messagePalette_.get())})
        if (group) root_->RemoveChild(group);
    mainGroup_.reset();
    miniGamePanel_.reset();
    offerPanel_.reset();
    messagePalette_.reset();
    root_.reset();

    // A settled turn changed both the board and the player, so both are saved together; otherwise
    // the player record alone is written.
    if (settled) {
        SaveProgress();
    } else if (PlayerRoster* roster = GetPlayerRoster()) {
        roster->SaveCurrentPlayer();
    }
    // The cards may go only after the save above, because BuildSaveRecord reads heldCards_.
    currentCard_.reset();
    heldCards_.clear();
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    PostGameEvent(GameEventEnableMenu, 1, 0);
    PostGameEvent(GameEventShowMenu, 1, 0);
}

// --- saved progress --------------------------------------------------------------------------------

PrizeVaultSaveRecord PrizeVaultClass::BuildSaveRecord() const {
    // Takes a snapshot of the board without changing it. Map entries shift down by one, the
    // reverse of LoadRecord. The card in currentCard_ is not recorded, only those in heldCards_.
    PrizeVaultSaveRecord record;
    for (int i = 0; i < PrizeVaultSaveRecord::MapCount; ++i)
        record.mapPieces[i] = mapGates_[static_cast<size_t>(i + 1)];
    record.finalUnlockDone = finalUnlockDone_;
    record.fresh = fresh_;
    for (size_t i = 0; i < unlockFlags_.size(); ++i)
        record.unlockFlags[i] = unlockFlags_[i];
    record.position = position_;
    record.inTomb = inTomb_;
    for (const auto& card : heldCards_)
        record.heldCards.push_back(card->kind);
    for (int p = 0; p < PrizeCount; ++p)
        record.prizeStates[p] = prizes_[static_cast<size_t>(p)].state;
    return record;
}

void PrizeVaultClass::SaveProgress() {
    Platform::LogLine("Prize vault: saving square " + std::to_string(position_) + ", " +
                      std::to_string(GetDiceRolls()) + " dice rolls");
    // The board and the player's dice rolls (and the money the board paid) are one state: a game
    // stopped half-way through must find both records old or both new.
    Platform::SavedRecordBatch together("Prize vault");
    // Both Save calls must stay between the creation of the batch and its Commit, or the two
    // records would no longer be written as a pair.
    if (StatsManager* stats = GetStatsManager()) {
        if (!BuildSaveRecord().Save(*stats, CurrentPlayerId()))
            Platform::LogLine("Prize vault: the saved progress could not be written");
    }
    if (PlayerRoster* roster = GetPlayerRoster()) roster->SaveCurrentPlayer();
    if (together.Commit()) Platform::LogLine("Prize vault: progress saved");
}

// Both balances are in cents, while the board's payouts are in whole dollars; PayOut converts
// between them.
int64_t PrizeVaultClass::GetBalance(bool dreamWorld) const {
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster) return 0;
    return dreamWorld ? roster->GetCurrentDreamWorldBalance() : roster->GetCurrentRealWorldBalance();
}

int32_t PrizeVaultClass::GetVIPPoints() const {
    PlayerRoster* roster = GetPlayerRoster();
    return roster ? roster->GetCurrentVIPPoints() : 0;
}

int32_t PrizeVaultClass::GetDiceRolls() const {
    PlayerRoster* roster = GetPlayerRoster();
    return roster ? roster->GetCurrentDiceRolls() : 0;
}

// Takes a location counted from 0 and answers 0 for one out of range. The + 1 is the same shift as
// in LoadRecord: location 2 reads mapGates_[3].
int32_t PrizeVaultClass::GetMapPieces(int location) const {
    if (location < 0 || location >= T::MapLocationCount) return 0;
    return mapGates_[static_cast<size_t>(location + 1)];
}

// Pays at once what the board still owes, with every multiplier that has not been counted yet, and
// returns whether anything was owed. The caller has to save afterwards, since both the cards and
// the player's values change here.
bool PrizeVaultClass::SettleOwedPayout() {
    if (!payoutOwed_) return false;
    int32_t amount = payAmount_;
    // The range test relies on the multiplier kinds being consecutive enum values. A card already
    // marked as applied is skipped so that it does not count twice.
    if (currentCard_ && currentCard_->kind >= CardTimesTwo && currentCard_->kind <= CardTimesFive &&
        !currentCard_->applied)
        amount = MultiplyPay(amount, currentCard_->value);
    // Walking from the back means an erase does not move the cards still to be visited. The index
    // is tested before it is lowered, so three cards are visited as 2, 1, 0 and the unsigned value
    // stops in time. Leave-tomb cards multiply nothing and stay in the hand.
    for (size_t i = heldCards_.size(); i-- > 0;) {
        if (heldCards_[i]->kind == CardLeaveTomb) continue;
        amount = MultiplyPay(amount, heldCards_[i]->value);
        heldCards_.erase(heldCards_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    currentCard_.reset();
    payAmount_ = amount;
    PayOut(payoutKind_, amount);
    return true;
}

// The debt is cleared first, so a second settlement finds nothing to pay, even when there is no
// roster or the kind pays nothing. Nothing is saved here.
void PrizeVaultClass::PayOut(BoardSquareKind kind, int32_t amount) {
    payoutOwed_ = false;
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster) return;
    // Widened before multiplying: 30,000,000 dollars are 3,000,000,000 cents, more than a 32-bit
    // int can hold.
    const int64_t cents = static_cast<int64_t>(amount) * 100;
    switch (kind) {
    case SquareDreamWorld:
        roster->SetCurrentDreamWorldBalance(roster->GetCurrentDreamWorldBalance() + cents);
        break;
    case SquareRealWorld:
        roster->SetCurrentRealWorldBalance(roster->GetCurrentRealWorldBalance() + cents);
        break;
    case SquareVIPPoints: {
        // The sum is made in 64 bits and capped, so 2,147,483,000 points plus 1,000 end at
        // 2,147,483,647 instead of wrapping to a negative number.
        const int64_t points = static_cast<int64_t>(roster->GetCurrentVIPPoints()) + amount;
        roster->SetCurrentVIPPoints(static_cast<int>(std::min<int64_t>(points, std::numeric_limits<int>::max())));
        break;
    }
    default:
        return;
    }
    Platform::LogLine("Prize vault: paid " + std::to_string(amount) +
                      (kind == SquareVIPPoints
                           ? " VIP points"
                           : (kind == SquareDreamWorld ? " Dream World dollars" : " Real World dollars")));
}

// --- sounds ----------------------------------------------------------------------------------------

void PrizeVaultClass::LoadSounds() {
    // The prize sample and the effect slots start without a file, while music, ambience and button
    // sounds are opened right away so that they can start without a lookup.
    prizeSample_ = OpenSample(nullptr, SoundGroupEffects);
    miniGameMusic_ = OpenSample(T::MiniGameMusic, SoundGroupMusic);
    miniGameAmbience_ = OpenSample(T::MiniGameAmbience, SoundGroupAmbient);
    for (int l = 0; l < LocationCount; ++l) {
        roomMusic_[static_cast<size_t>(l)] = OpenSample(T::RoomMusic[l], SoundGroupMusic);
        roomAmbience_[static_cast<size_t>(l)] = OpenSample(T::RoomAmbience[l], SoundGroupAmbient);
    }
    for (auto& effect : effects_)
        effect = OpenSample(nullptr, SoundGroupEffects);
    hoverSound_ = OpenSample(T::HoverSound, SoundGroupEffects);
    pressSound_ = OpenSample(T::PressSound, SoundGroupEffects);
    releaseSound_ = OpenSample(T::ReleaseSound, SoundGroupEffects);
}

// The slots are used in turn, so several effects can sound at once; when all have been used, the
// next effect takes over the slot that was started longest ago. After ReleaseSounds the slots are
// empty and the call plays nothing.
void PrizeVaultClass::PlayEffect(const std::string& path) {
    effectIndex_ = (effectIndex_ + 1) % EffectSampleCount;
    effectPaths_[static_cast<size_t>(effectIndex_)] = path;
    VarnixSample* sample = effects_[static_cast<size_t>(effectIndex_)].get();
    if (!sample) return;
    sample->OpenStreamString(path, SoundGroupEffects);
    sample->Play(FullVolume);
}

void PrizeVaultClass::PlayMiniGameEffect(const std::string& file) {
    PlayEffect(std::string(T::MiniGameSoundFolder) + file);
}

// Each stem needs three files numbered 1 to 3: a random value of 5 gives 5 % 3 + 1 = 3 and plays
// the stem followed by "3.ogg".
void PrizeVaultClass::PlayRandomEffect(const char* stem) {
    PlayMiniGameEffect(std::string(stem) + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
}

void PrizeVaultClass::StopEffectSounds() {
    for (auto& effect : effects_)
        if (effect) effect->Stop();
}

// Works on the current location_, so it must be called before location_ changes, or the old room
// goes on playing. PlayRoomSounds belongs after the change.
void PrizeVaultClass::StopRoomSounds() {
    const size_t l = static_cast<size_t>(location_);
    if (roomMusic_[l]) roomMusic_[l]->Stop();
    if (roomAmbience_[l]) roomAmbience_[l]->Stop();
}

void PrizeVaultClass::PlayRoomSounds() {
    const size_t l = static_cast<size_t>(location_);
    if (roomMusic_[l]) roomMusic_[l]->PlayLooped(FullVolume);
    if (roomAmbience_[l]) roomAmbience_[l]->PlayLooped(FullVolume);
}

void PrizeVaultClass::StopMiniGameSounds() {
    if (miniGameMusic_) miniGameMusic_->Stop();
    if (miniGameAmbience_) miniGameAmbience_->Stop();
}

// --- release -----------------------------------------------------------------------------------------

void PrizeVaultClass::Shutdown() {
    // Textures go first because that also destroys the card game, whose buttons hold sound
    // pointers but are not in buttons_, so ReleaseSounds could not clear them.
    UnloadTextures();
    ReleaseSounds();
}

void PrizeVaultClass::ReleaseSounds() {
    prizeSample_.reset();
    miniGameMusic_.reset();
    miniGameAmbience_.reset();
    for (auto& sample : roomMusic_)
        sample.reset();
    for (auto& sample : roomAmbience_)
        sample.reset();
    for (auto& sample : effects_)
        sample.reset();
    // The buttons hold these; they are gone first or no longer take input.
    for (auto& button : buttons_)
        button->SetSounds(nullptr, nullptr, nullptr);
    hoverSound_.reset();
    pressSound_.reset();
    releaseSound_.reset();
}

void PrizeVaultClass::UnloadTextures() {
    // Take every container's children out before the objects they point to go.
    auto detachAll = [](VarnixInputListener* parent) {
        // Containers that were never created are skipped. Each pass removes the last child until
        // the list is empty, so no iterator is held across a removal.
        if (!parent) return;
        while (!parent->GetChildren().empty())
            parent->RemoveChild(parent->GetChildren().back());
    };
    // These four groups outlive this call, since the destructor frees them, so pointers to the
    // controls destroyed below must not remain in them. The children of root_ are the groups
    // themselves and can stay.
    detachAll(mainGroup_.get());
    detachAll(miniGamePanel_.get());
    detachAll(offerPanel_.get());
    detachAll(messagePalette_.get());
    detachAll(boardPalette_.get());
    for (auto& palette : roomPalettes_)
        detachAll(palette.get());
    detachAll(viewerPanel_.get());
    for (auto& palette : miniGamePalettes_)
        detachAll(palette.get());
    detachAll(offerPalette_.get());

    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const std::string& name : loadedPictures_)
            draw->UnloadTexture(name);
    }
    loadedPictures_.clear();

    finalMovie_.reset();
    finalIdleMovie_.reset();
    for (auto& movie : roomMovies_)
        movie.reset();
    cloudsMovie_.reset();
    for (auto& movie : dieMovies_)
        movie.reset();
    cardFlipMovie_.reset();
    // Pictures must not keep pointers to freed movies and texts.
    finalPrize_.SetTexture("");
    roomBackground_.SetTexture("");
    dialogText_.SetTexture("");
    payoutPicture_.SetTexture("");
    diePicture_.SetTexture("");
    for (BoardSquare& square : squares_) {
        square.picture.SetTexture("");
        square.amountText.reset();
    }
    for (PrizeRecord& prize : prizes_) {
        prize.button.reset();
        prize.costText.reset();
    }
    // The card game unloads its own textures in its destructor, so they do not pass through
    // loadedPictures_.
    cardGame_.reset();
    buttons_.clear();
    // These are plain pointers to controls that other members own, cleared along with the owners
    // so that a later null test tells the truth.
    navigationButtons_ = {};
    exitButton_ = closeButton_ = redeemButton_ = buyItButton_ = nopeButton_ = nullptr;
    toMiniGameButton_ = freeAchievementsButton_ = leaveTombButton_ = useCardButton_ = nullptr;
    rollDieButton_ = scrollCloseButton_ = nullptr;
    boardPalette_.reset();
    for (auto& palette : roomPalettes_)
        palette.reset();
    viewerPanel_.reset();
    for (auto& palette : miniGamePalettes_)
        palette.reset();
    offerPalette_.reset();
    for (auto& box : offerBoxes_)
        box.reset();
    roomDiceText_.reset();
    miniGameDiceText_.reset();
    tombFeeText_.reset();
    dialogTextArea_.reset();
    payoutText_.reset();
    realMeter_.reset();
    dreamMeter_.reset();
    vipMeter_.reset();
    achievementCounter_.reset();
    vipCounter_.reset();
    // The cards' texts use the card font.
    if (currentCard_ && currentCard_->text) currentCard_->text->SetFont(nullptr);
    // The cards themselves survive, as the destructor still settles and saves them; they only let
    // go of the font.
    for (auto& card : heldCards_)
        if (card->text) card->text->SetFont(nullptr);
    // Fonts go last, after the texts that use them have been freed or detached from them.
    for (auto& font : fonts_)
        font.reset();
}
