/*
 * Keeps particle systems in plain memory and logs what is asked of them as text. Install fills a
 * journal with templates and sets a factory that captures it, so the scenes made by that factory
 * write to one shared log. CreateSystem hands out raw pointers to systems the scene owns;
 * destroying, attaching and detaching first look the pointer up through Mine.
 */
#include "support/RecordingAwardParticleScene.h"

#include "slots/video/SlotMachineAwardEffectsManager.h"

#include <algorithm>
#include <utility>

// Searching backwards from position 0 can match only at the start of an entry: "attach" does not
// count "detach x", while "destroy" also counts "destroy unknown".
int RecordingAwardParticleScene::Journal::Count(const std::string& prefix) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

RecordingAwardParticleScene::RecordingAwardParticleScene(std::shared_ptr<Journal> journal)
    : journal_(std::move(journal)) {
    ++journal_->scenesMade;
    journal_->current = this;
}

RecordingAwardParticleScene::~RecordingAwardParticleScene() {
    // Read here because systems_ is freed only after this body ends; systems freed that way get no
    // "destroy" entry.
    journal_->systemsLeftAtEnd = systems_.size();
    ++journal_->scenesGone;
    journal_->calls.push_back("scene gone");
    // A newer scene may already have taken over `current`; its pointer must survive the end of an
    // older one.
    if (journal_->current == this) journal_->current = nullptr;
}

AwardParticleSystem* RecordingAwardParticleScene::CreateSystem(const std::string& name,
                                                               const std::string& templateName) {
    auto known = journal_->templates.find(templateName);
    // Refuses a template the journal lacks, or a name a live system still holds; the name is free
    // again after DestroySystem.
    if (known == journal_->templates.end() || Find(name)) {
        journal_->calls.push_back("refuse " + name + " " + templateName);
        return nullptr;
    }
    auto system = std::make_unique<System>();
    system->name = name;
    system->templateName = templateName;
    // Copied into the system, so a later SetParticleQuota leaves the template's quota as it was.
    system->quota = known->second.quota;
    system->lifetime = known->second.lifetimeSeconds;
    journal_->calls.push_back("create " + name + " " + templateName);
    systems_.push_back(std::move(system));
    return systems_.back().get();
}

// Compares addresses only, so a null, foreign or already destroyed pointer gives null without
// being dereferenced.
RecordingAwardParticleScene::System* RecordingAwardParticleScene::Mine(AwardParticleSystem* system) {
    for (const auto& s : systems_)
        if (s.get() == system) return s.get();
    return nullptr;
}

void RecordingAwardParticleScene::DestroySystem(AwardParticleSystem* system) {
    System* mine = Mine(system);
    if (!mine) {
        journal_->calls.push_back("destroy unknown");
        return;
    }
    // Logged before the erase, which frees the system and its name. A system that is still
    // attached gets no "detach" entry.
    journal_->calls.push_back("destroy " + mine->name);
    systems_.erase(std::find_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s.get() == mine; }));
}

void RecordingAwardParticleScene::Attach(AwardParticleSystem* system) {
    if (System* mine = Mine(system)) {
        // A repeated attach leaves no entry, so the journal shows changes of state rather than
        // calls; Detach does the same.
        if (mine->attached) return;
        mine->attached = true;
        journal_->calls.push_back("attach " + mine->name);
    }
}

void RecordingAwardParticleScene::Detach(AwardParticleSystem* system) {
    if (System* mine = Mine(system)) {
        if (!mine->attached) return;
        mine->attached = false;
        journal_->calls.push_back("detach " + mine->name);
    }
}

void RecordingAwardParticleScene::ShowNode() {
    journal_->calls.push_back("show");
}

const RecordingAwardParticleScene::System* RecordingAwardParticleScene::Find(const std::string& name) const {
    for (const auto& s : systems_)
        if (s->name == name) return s.get();
    return nullptr;
}

std::vector<const RecordingAwardParticleScene::System*> RecordingAwardParticleScene::LiveSystems() const {
    std::vector<const System*> out;
    for (const auto& s : systems_)
        out.push_back(s.get());
    return out;
}

std::shared_ptr<RecordingAwardParticleScene::Journal>
RecordingAwardParticleScene::Install(int confettiQuota, float confettiLifetime, int starsQuota, float starsLifetime,
                                     int coinQuota, float coinLifetime) {
    auto journal = std::make_shared<Journal>();
    for (const char* name : SlotMachineAwardEffectsManager::AwardConfettiTemplates)
        journal->templates[name] = {confettiQuota, confettiLifetime};
    journal->templates[SlotMachineAwardEffectsManager::StarsTemplate] = {starsQuota, starsLifetime};
    journal->templates[SlotMachineAwardEffectsManager::CoinTemplate] = {coinQuota, coinLifetime};
    // The lambda holds its own reference, so the journal lives at least as long as the factory,
    // even if the caller drops the returned pointer.
    AwardParticleScene::SetFactory([journal]() -> std::unique_ptr<AwardParticleScene> {
        return std::make_unique<RecordingAwardParticleScene>(journal);
    });
    return journal;
}
