// The insert-money panel that the stepper case (the edition's mechanical machines) and the honeycomb
// case draw alike, read back from the recording draw manager on each engine's test machine: the
// pop-up and the money world's check mark where the case art has them, the twelve denominations in
// their buttons with the current one lit, the bill going in once money is inserted, and every panel
// image released when the machine shuts down.
#include "machines/test/TestHexagonSlotMachine.h"
#include "machines/test/TestMechanicalSlotMachine.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float BasisWidth = 1024.0f;
constexpr float BasisHeight = 768.0f;
// Tolerance in those fractions, about 0.1 pixel across and 0.08 down. A shift of half a pixel
// (about 0.0005 across) therefore fails, which is why the .5 in the centres below matters.
constexpr float Near = 1e-4f;

// These names serve twice: as the files registered before loading and as the texture names the
// drawn quads are matched by. They must agree letter for letter, including the odd capital in
// BIllInsert.
const char* const PopUp = "InsertMoneyPopUp/InsertMoneyPopUp.jpg";
const char* const RealWorldCheck = "InsertMoneyPopUp/RWCheck.png";
const char* const DreamWorldCheck = "InsertMoneyPopUp/DWCheck.png";
const char* const FirstBillFrame = "BillInsert/BIllInsert.01.jpg";

// The places the two cases' art puts the panel at (pixel centres of the 1024 x 768 basis).
constexpr float PopUpCentre[2] = {512.0f, 291.0f};
constexpr float RealWorldCheckCentre[2] = {677.5f, 369.5f};
constexpr float DreamWorldCheckCentre[2] = {354.5f, 369.5f};
// Only the vertical place is fixed here, since the row is common to the buttons; their x and width
// come from the machine's layout.
constexpr float DenominationTop = 359.0f;
constexpr float DenominationHeight = 52.0f;

// Machine must offer a static SoundFiles() that yields strings, which lets one test body serve
// machines with different sounds.
template <class Machine> HeadlessMachineDriver::Options PanelOptions(int moneyWorld) {
    HeadlessMachineDriver::Options o = HeadlessOptions::Drawn().InWorld(moneyWorld);
    for (const std::string& file : Machine::SoundFiles())
        o.soundFiles.push_back(file);
    return o;
}

// The panel's image files, so that loading makes textures the recording manager can draw.
void AddPanelImages(RecordingDrawManager& draw) {
    // Register these before the driver loads the machine. A panel image added later, or left out,
    // would have no file to make its texture from.
    draw.AddImageFile(PopUp, 600, 300);
    draw.AddImageFile(RealWorldCheck, 30, 30);
    draw.AddImageFile(DreamWorldCheck, 30, 30);
    // Frame numbers have two digits, so 1 to 9 get a leading zero: 1 gives 01, the frame in
    // FirstBillFrame, and 10 stays 10.
    for (int i = 1; i <= 12; ++i)
        draw.AddImageFile(std::string("BillInsert/BIllInsert.") + (i < 10 ? "0" : "") + std::to_string(i) + ".jpg",
                          100, 60);
    // Each denomination has a plain image and one per money world. Both worlds' sets are
    // registered whichever world a test opens, because the shutdown test looks for all of them.
    for (int i = 0; i < DenominationCount; ++i) {
        draw.AddImageFile(DenominationImageNames[i], 40, 52);
        draw.AddImageFile(DenominationImageNamesRealWorld[i], 40, 52);
        draw.AddImageFile(DenominationImageNamesDreamWorld[i], 40, 52);
    }
}

// Returns one rectangle per matching quad, or an empty list if the image was not drawn. Callers
// assert the size, so an image drawn twice fails just as a missing one does.
std::vector<QuadScreenRect> RectsOf(const RecordingDrawManager& draw, const std::string& name) {
    std::vector<QuadScreenRect> rects;
    for (const Varnix2DQuad& quad : draw.GetQuads())
        if (quad.textureName == name) rects.push_back(ScreenRectOf(quad));
    return rects;
}

// The size assertion guards rects[0]. Being in a helper, it leaves only this function, and the
// calling test goes on with its other checks.
void ExpectCentredOn(const RecordingDrawManager& draw, const std::string& name, const float (&pixels)[2]) {
    const std::vector<QuadScreenRect> rects = RectsOf(draw, name);
    ASSERT_EQ(rects.size(), 1u) << name;
    EXPECT_NEAR(rects[0].CentreX(), pixels[0] / BasisWidth, Near) << name;
    EXPECT_NEAR(rects[0].CentreY(), pixels[1] / BasisHeight, Near) << name;
}

template <class Machine> class CaseInsertMoneyPanelTest : public ::testing::Test {
protected:
    // The order matters: the driver must exist before images can be added to its draw manager, and
    // the images must be there before Load. The checks are EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    Machine* Open(int moneyWorld) {
        driver = std::make_unique<HeadlessMachineDriver>(PanelOptions<Machine>(moneyWorld));
        AddPanelImages(driver->Draw());
        Machine* machine = driver->template Start<Machine>();
        EXPECT_TRUE(driver->Load());
        EXPECT_EQ(machine->GetPhase(), PhaseInsertMoney);
        return machine;
    }
    // BeginFrame comes first so that the counts in the tests refer to this single draw of the
    // machine.
    void DrawFrame(Machine& machine) {
        driver->Draw().BeginFrame();
        machine.Draw();
    }

    // Empty until Open, since the options depend on the money world each test picks.
    std::unique_ptr<HeadlessMachineDriver> driver;
};

using CaseMachines = ::testing::Types<TestMechanicalSlotMachine, TestHexagonSlotMachine>;
// Each test below runs once per machine type. The fixture is a dependent base there, so its
// members have to be reached through this->.
TYPED_TEST_SUITE(CaseInsertMoneyPanelTest, CaseMachines);

TYPED_TEST(CaseInsertMoneyPanelTest, ThePanelLiesWhereTheCaseArtHasItWithTheCurrentDenominationLit) {
    TypeParam* machine = this->Open(RealWorld);
    RecordingDrawManager& draw = this->driver->Draw();
    this->DrawFrame(*machine);
    ExpectCentredOn(draw, PopUp, PopUpCentre);
    ExpectCentredOn(draw, RealWorldCheck, RealWorldCheckCentre);
    EXPECT_EQ(draw.CountQuads(DreamWorldCheck), 0);
    EXPECT_EQ(draw.CountQuads(FirstBillFrame), 0) << "no bill before money goes in";

    // The lit index is asked of the machine, not assumed. That button must show the selected image
    // for the world and the other buttons their plain one.
    const int current = machine->GetDenominationIndex();
    for (int i = 0; i < DenominationCount; ++i) {
        SCOPED_TRACE(i);
        const std::string image =
            i == current ? DenominationSelectedImage(i, RealWorld) : std::string(DenominationImageNames[i]);
        const std::vector<QuadScreenRect> rects = RectsOf(draw, image);
        ASSERT_EQ(rects.size(), 1u) << image;
        const VarnixRect& button = machine->GetLayout().DenominationRects[i];
        EXPECT_NEAR(rects[0].x, button.x, Near);
        EXPECT_NEAR(rects[0].w, button.width, Near);
        EXPECT_NEAR(rects[0].y, DenominationTop / BasisHeight, Near);
        EXPECT_NEAR(rects[0].h, DenominationHeight / BasisHeight, Near);
    }
    // The twelve buttons lie left to right without overlapping.
    for (int i = 1; i < DenominationCount; ++i) {
        // Near is added so that buttons sharing an edge still pass when rounding puts the left
        // one's end slightly past its neighbour's start.
        const VarnixRect& left = machine->GetLayout().DenominationRects[i - 1];
        EXPECT_LE(left.x + left.width, machine->GetLayout().DenominationRects[i].x + Near) << i;
    }
}

TYPED_TEST(CaseInsertMoneyPanelTest, TheDreamWorldShowsItsOwnCheckMark) {
    TypeParam* machine = this->Open(DreamWorld);
    RecordingDrawManager& draw = this->driver->Draw();
    this->DrawFrame(*machine);
    ExpectCentredOn(draw, DreamWorldCheck, DreamWorldCheckCentre);
    EXPECT_EQ(draw.CountQuads(RealWorldCheck), 0);
    const int current = machine->GetDenominationIndex();
    EXPECT_EQ(draw.CountQuads(DenominationSelectedImage(current, DreamWorld)), 1);
}

TYPED_TEST(CaseInsertMoneyPanelTest, InsertedMoneyClosesThePanelAndTheBillGoesIn) {
    TypeParam* machine = this->Open(RealWorld);
    RecordingDrawManager& draw = this->driver->Draw();
    // Drawing directly after the insertion catches the bill on its first frame, before the
    // animation moves on to a later image.
    ASSERT_TRUE(this->driver->Insert("1"));
    this->DrawFrame(*machine);
    EXPECT_EQ(draw.CountQuads(PopUp), 0) << "only in the insert-money phase";
    EXPECT_EQ(draw.CountQuads(RealWorldCheck), 0);
    EXPECT_EQ(draw.CountQuads(DenominationImageNames[0]), 0);
    const std::vector<QuadScreenRect> bill = RectsOf(draw, FirstBillFrame);
    ASSERT_EQ(bill.size(), 1u);
    EXPECT_NEAR(bill[0].CentreX(), 910.5f / BasisWidth, Near);
    EXPECT_NEAR(bill[0].CentreY(), 729.5f / BasisHeight, Near);
}

TYPED_TEST(CaseInsertMoneyPanelTest, ShuttingDownReleasesEveryPanelImage) {
    this->Open(RealWorld);
    RecordingDrawManager& draw = this->driver->Draw();
    // Without these two checks the test would also pass for images that were never loaded. The
    // second takes the last dream-world image on a real-world machine, showing that loading is not
    // limited to the current world.
    ASSERT_TRUE(draw.TextureExists(PopUp));
    ASSERT_TRUE(draw.TextureExists(DenominationImageNamesDreamWorld[11]));
    this->driver->Leave();
    // This list has to stay in step with AddPanelImages. With twelve denominations it holds 3 + 12
    // + 3 * 12 = 51 names. The draw manager is still read after Leave, so it must outlive the
    // machine's shutdown.
    std::vector<std::string> names = {PopUp, RealWorldCheck, DreamWorldCheck};
    for (int i = 1; i <= 12; ++i)
        names.push_back(std::string("BillInsert/BIllInsert.") + (i < 10 ? "0" : "") + std::to_string(i) + ".jpg");
    for (int i = 0; i < DenominationCount; ++i) {
        names.push_back(DenominationImageNames[i]);
        names.push_back(DenominationImageNamesRealWorld[i]);
        names.push_back(DenominationImageNamesDreamWorld[i]);
    }
    for (const std::string& name : names)
        EXPECT_FALSE(draw.TextureExists(name)) << name;
}

} // namespace
