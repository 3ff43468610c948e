/*
 * Plays a movie over the whole screen with a separately streamed music track, then asks the host
 * for another screen. Create opens both, the first Draw starts them, and UpdateFrame advances the
 * movie until it stops playing. That end and a key or mouse release all lead to Leave, which can
 * therefore run more than once.
 */
#include "app/OpeningMovieGameClass.h"

#include "app/PlayerRoster.h"
#include "engine/GameIds.h"
#include "engine/MouseCursor.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "frontend/MP3PlayerClass.h"

OpeningMovieGameClass::OpeningMovieGameClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                             OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse) {
    // The cursor is hidden for the lifetime of the object, not from Create to Shutdown: the
    // destructor shows it again.
    PostGameEvent(GameEventEnableMenu, 0, 0);
    PostGameEvent(GameEventShowMenu, 0, 0);
    if (MouseCursor* cursor = GetMouseCursor())
        cursor->SetVisible(false);
}

OpeningMovieGameClass::~OpeningMovieGameClass() {
    if (MP3PlayerClass* mp3 = MP3PlayerClass::GetInstance())
        mp3->ShowAndResume();
    movie_.reset();
    music_.reset();
    if (MouseCursor* cursor = GetMouseCursor())
        cursor->SetVisible(true);
}

void OpeningMovieGameClass::Create() {
    VarnixGameClass::Create();
    movie_ = std::make_unique<VarnixBinkVideo>();
    music_ = std::make_unique<VarnixSample>();
    movie_->Open(kMoviePath, kMovieTexture, false);
    music_->OpenStream(kMusicPath, SoundGroupEffects);
}

// The movie and music objects outlive this call; the destructor frees them.
void OpeningMovieGameClass::Shutdown() {
    ReleaseSounds();
    DestroyControls();
    UnloadTextures();
}

void OpeningMovieGameClass::Draw() {
    // started_ is set even if Play fails, because UpdateFrame leaves only once it is true.
    if (!started_ && movie_) {
        movie_->Play(false);
        if (music_)
            music_->Play(100);
        started_ = true;
    }
    if (movie_)
        movie_->DrawRect(0.0f, 0.0f, 1.0f, 1.0f);
}

void OpeningMovieGameClass::UpdateFrame(float) {
    VarnixInputListener::Update();
    if (!movie_)
        return;
    // Before the first Draw the movie is not playing either, so without the started_ test the
    // screen would leave before showing anything.
    movie_->Update();
    // A movie that could not be opened never plays: the screen moves on at once.
    if (!movie_->IsPlaying() && started_)
        Leave();
}

void OpeningMovieGameClass::Leave() {
    // The movie and its music end whichever way the screen is left.
    if (movie_) movie_->Stop();
    if (music_) music_->Stop();
    // Once a switch is under way there is nothing more to ask for.
    if (events_ && events_->IsSwitchPending())
        return;
    // Only a missing roster or the id -1 leads to the cashier; an id of 0 counts as a player and
    // leads to the lobby.
    PlayerRoster* roster = GetPlayerRoster();
    const bool noPlayer = !roster || roster->GetCurrentPlayerId() == -1;
    PostGameEvent(GameEventSwitchGame, noPlayer ? GameIdCashier : GameIdLobby, 0);
}

bool OpeningMovieGameClass::MouseMoved(const OIS::MouseEvent& e) { return VarnixGameClass::MouseMoved(e); }

bool OpeningMovieGameClass::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return VarnixGameClass::MousePressed(e, id);
}

bool OpeningMovieGameClass::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    Leave();
    return VarnixGameClass::MouseReleased(e, id);
}

bool OpeningMovieGameClass::KeyPressed(const OIS::KeyEvent& e) { return VarnixGameClass::KeyPressed(e); }

bool OpeningMovieGameClass::KeyReleased(const OIS::KeyEvent& e) {
    Leave();
    return VarnixGameClass::KeyReleased(e);
}

int32_t OpeningMovieGameClass::GetGameId() { return GameIdLobby; }
