/*
 * Checks the two lookups that lead from an edit id and from a slider id to the quantity they
 * belong to. Both must arrive at one shared entry for a matching pair, and at a null pointer for
 * other ids.
 */
#include <gtest/gtest.h>

#include "calculator/Quantity.h"
#include "ids/ResourceIds.h"

namespace ostrel {
namespace {

TEST(QuantityTest, EachMainEditAndItsSliderFindTheSameQuantity) {
    const struct {
        int editId;
        int sliderId;
    } pairs[] = {
        {ids::kColumnLengthEdit, ids::kColumnLengthSlider},
        {ids::kInnerDiameterEdit, ids::kInnerDiameterSlider},
        {ids::kFilmThicknessEdit, ids::kFilmThicknessSlider},
        {ids::kColumnTemperatureEdit, ids::kColumnTemperatureSlider},
        {ids::kInletPressureEdit, ids::kInletPressureSlider},
        {ids::kOutletFlowEdit, ids::kOutletFlowSlider},
        {ids::kAverageVelocityEdit, ids::kAverageVelocitySlider},
        {ids::kOutletPressureEdit, ids::kOutletPressureSlider},
    };
    for (const auto& pair : pairs) {
        const Quantity* byEdit = QuantityOfEdit(pair.editId);
        // Has to be an ASSERT, because the next lines dereference the pointer.
        ASSERT_NE(byEdit, nullptr) << pair.editId;
        EXPECT_EQ(byEdit->editId, pair.editId);
        EXPECT_EQ(byEdit->sliderId, pair.sliderId);
        // Compares addresses, not contents: both lookups must return the same table entry, so a
        // copy with equal ids would fail.
        EXPECT_EQ(QuantityOfSlider(pair.sliderId), byEdit) << pair.sliderId;
    }
}

// Other controls, and ids of no control, have no quantity: the lookup says so instead of
// handing out the end of its table.
TEST(QuantityTest, OtherControlsHaveNone) {
    for (const int id : {ids::kSplitFlowEdit, ids::kSplitRatioEdit, ids::kHoldupTimeEdit,
                         ids::kInletTemperatureEdit, ids::kInletFlowEdit, ids::kColumnLengthSpin,
                         ids::kCarrierGasCombo, 0, -1}) {
        EXPECT_EQ(QuantityOfEdit(id), nullptr) << id;
        EXPECT_EQ(QuantityOfSlider(id), nullptr) << id;
    }
    // The two id kinds are not interchangeable: a slider id given to the edit lookup finds
    // nothing, although that slider has a quantity, and the reverse holds too.
    EXPECT_EQ(QuantityOfEdit(ids::kColumnLengthSlider), nullptr);
    EXPECT_EQ(QuantityOfSlider(ids::kColumnLengthEdit), nullptr);
}

}  // namespace
}  // namespace ostrel
