#pragma once
// The 312-byte record of the quiz machines (VideoSlotTorvik, VideoSlotDulgarth): the 112-byte head
// of one feature block, then the asked-question table, one byte per question from byte 112 (a
// machine of 199 questions leaves byte 311 as stored). A question is asked at most once until every
// one has been asked; the table lives per player and money world.
//   Bound as: BeginStatsSession, EndStatsSession, SwitchMoneyWorld; the record's merge MergeStats
// (registered for the machine's game id); LoadRecord (construction and the world switch),
// StoreSessionStats, TakeQuestionTable, DrawUnaskedQuestion, GetQuestionUsed, CountQuestionsUsed.
#include "app/PlayerRoster.h"
#include "engine/VarnixRandom.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/VideoSlotEnums.h"

#include <cstdint>
#include <cstring>

template <class Base, int32_t RecordGameId, int AskedQuestionCount> class AskedQuestionRecord : public Base {
public:
    static constexpr int QuestionRecordSize = 312;
    static constexpr int QuestionTableStart = 112;
    static_assert(AskedQuestionCount > 0 && QuestionTableStart + AskedQuestionCount <= QuestionRecordSize,
                  "the asked-question table must fit in the record");

    using Base::Base;

    // The record's merge: the common part and the feature block added, the asked-question table the
    // session's (it already holds every question asked before); bytes after the table stay as stored.
    static void MergeStats(void* stored, const void* session) {
        if (!stored || !session) return;
        MergeOneFeatureStats(stored, session);
        std::memcpy(static_cast<uint8_t*>(stored) + QuestionTableStart,
                    static_cast<const uint8_t*>(session) + QuestionTableStart, AskedQuestionCount);
    }

    void BeginStatsSession() override { this->OpenStatsSession(QuestionRecordSize, false); }
    void EndStatsSession(bool) override { StoreSessionStats(); }
    void SwitchMoneyWorld() override {
        Base::SwitchMoneyWorld();
        LoadRecord();
        this->RefreshDenominationButtons();
    }

    // Entry q of the asked-question table (0 outside the questions).
    uint8_t GetQuestionUsed(int q) const {
        return q >= 0 && q < AskedQuestionCount ? askedQuestions_[q] : 0;
    }
    int CountQuestionsUsed() const {
        int n = 0;
        for (uint8_t used : askedQuestions_)
            n += used != 0;
        return n;
    }

protected:
    // The session's record: the asked-question table into its bytes, then the merge and write.
    void StoreSessionStats() {
        if (!this->sessionStats_ || this->sessionStatsSize_ < QuestionRecordSize) return;
        this->AddSessionToStoredTotals();
        std::memcpy(this->sessionStats_.get() + QuestionTableStart, askedQuestions_, AskedQuestionCount);
        this->EndStatsSessionWithMerge(QuestionRecordSize, MergeStats);
    }

    // The asked-question table from a record (anything but 0 reads as asked: a damaged byte would
    // otherwise never be drawn nor cleared, and the draw would never end).
    void TakeQuestionTable(const uint8_t* record) {
        for (int q = 0; q < AskedQuestionCount; ++q)
            askedQuestions_[q] = record[QuestionTableStart + q] != 0 ? 1 : 0;
    }

    // The player's stored record of the money world: the engine takes the head (the denomination, an
    // index outside 0..11 giving 0, the stored totals and counters), then the asked-question table.
    void LoadRecord() {
        this->LoadStoredStats(QuestionRecordSize);
        uint8_t record[QuestionRecordSize] = {};
        if (StatsManager* stats = GetStatsManager()) {
            PlayerRoster* roster = GetPlayerRoster();
            stats->ReadStats(RecordGameId, roster ? roster->GetCurrentPlayerId() : -1, record, QuestionRecordSize,
                             this->moneyWorld_ == DreamWorld);
        }
        TakeQuestionTable(record);
    }

    // The next question not asked since the table was last cleared (a full table is cleared first),
    // drawn uniformly and marked asked.
    int DrawUnaskedQuestion() {
        bool full = true;
        for (uint8_t used : askedQuestions_)
            if (used == 0) full = false;
        if (full)
            for (uint8_t& used : askedQuestions_)
                used = 0;
        int q = 0;
        do {
            q = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(AskedQuestionCount));
        } while (askedQuestions_[q] != 0);
        askedQuestions_[q] = 1;
        return q;
    }

    uint8_t askedQuestions_[AskedQuestionCount] = {};
};
