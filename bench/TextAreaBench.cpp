// Cost of rendering a text area on the CPU into its texture (what happens on every text change).
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixTextArea.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace TextAreaBench {

// A 16 x 6 sheet of 12 x 16 cells with solid glyphs, like a meter or status-line font.
VarnixImage MakeSheet() {
    VarnixImage sheet(12 * 16, 16 * 6, VarnixPixelFormat::BGRA8);
    for (int y = 0; y < sheet.GetHeight(); ++y)
        for (int x = 0; x < sheet.GetWidth(); ++x)
            sheet.SetPixel(x, y, VarnixColour8{255, 255, 255, static_cast<uint8_t>((y % 16) > 2 && (x % 12) < 9 ? 255 : 0)});
    return sheet;
}

void BM_TextAreaRender(benchmark::State& state) {
    auto oldSink = Platform::SetLogSink([](const std::string&) {});
    RecordingDrawManager draw;
    VarnixBitmapFont font;
    std::vector<int> widths(96, 10);
    font.LoadFromSheet(MakeSheet(), 96, 16, ' ', widths.data());
    VarnixTextArea area;
    area.SetFont(&font);
    area.SetWordWrap(true);
    // An area of 400 x 100 pixels on the 1024 x 768 basis.
    area.Create(0.1f, 0.1f, 400.0f / 1024.0f, 100.0f / 768.0f);
    const std::string texts[2] = {"Free Spins Paid: 1,250 credits. Press SPIN to play again!",
                                  "Bonus Win: 9,999 credits! The reels are hot tonight..."};
    int i = 0;
    for (auto _ : state) {
        area.SetText(texts[i++ & 1]);
        area.Render();
    }
    state.SetItemsProcessed(state.iterations());
    Platform::SetLogSink(oldSink);
}
BENCHMARK(BM_TextAreaRender)->Unit(benchmark::kMicrosecond);

} // namespace TextAreaBench
