// libFuzzer target for the method file reader: whatever the bytes, it answers without a crash,
// and a method it reads is written back as a document that reads as the same method.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "method_model/JsonValue.h"
#include "method_model/MethodDocument.h"

namespace {

// Pressures pass through kPa on the way: equal to the last bits of a double.
bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
}

bool SameColumn(const ostrel::ColumnSetup& a, const ostrel::ColumnSetup& b) {
    return a.gas.nameId == b.gas.nameId && a.lengthM == b.lengthM &&
           a.innerDiameterMm == b.innerDiameterMm && a.filmUm == b.filmUm &&
           a.inletTempC == b.inletTempC && Near(a.outletAbsDyn, b.outletAbsDyn);
}

// What a read method shows with it; a first-version method's start is written out in full.
bool SameShown(const ostrel::MethodDocument& a, const ostrel::MethodDocument& b) {
    if (a.plotQuantity != b.plotQuantity || a.plotAxis != b.plotAxis || !b.translation) {
        return false;
    }
    if (!a.compoundLibrary.empty() &&
        (a.compoundLibrary != b.compoundLibrary || a.compoundPhase != b.compoundPhase)) {
        return false;
    }
    if (!a.translation) {
        return SameColumn(b.translation->column, a.setup) &&
               b.translation->criterion == ostrel::TranslationCriterion::LockRetention;
    }
    return SameColumn(a.translation->column, b.translation->column) &&
           a.translation->criterion == b.translation->criterion &&
           Near(a.translation->value, b.translation->value);
}

bool SameMethod(const ostrel::MethodDocument& a, const ostrel::MethodDocument& b) {
    if (!SameShown(a, b)) return false;
    if (a.program.ramps.size() != b.program.ramps.size()) return false;
    for (std::size_t i = 0; i < a.program.ramps.size(); ++i) {
        const auto& x = a.program.ramps[i];
        const auto& y = b.program.ramps[i];
        if (x.rateCPerMin != y.rateCPerMin || x.finalTempC != y.finalTempC ||
            x.holdMin != y.holdMin) {
            return false;
        }
    }
    return a.setup.gas.nameId == b.setup.gas.nameId && a.setup.lengthM == b.setup.lengthM &&
           a.setup.innerDiameterMm == b.setup.innerDiameterMm && a.setup.filmUm == b.setup.filmUm &&
           a.setup.inletTempC == b.setup.inletTempC &&
           Near(a.setup.outletAbsDyn, b.setup.outletAbsDyn) && a.control.mode == b.control.mode &&
           Near(a.control.setPoint, b.control.setPoint) &&
           a.program.initialTempC == b.program.initialTempC &&
           a.program.initialHoldMin == b.program.initialHoldMin && a.tableStepMin == b.tableStepMin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ostrel::ParseJson(text);
    const ostrel::MethodReading reading = ostrel::ReadMethodDocument(text);
    const auto* method = std::get_if<ostrel::MethodDocument>(&reading);
    if (!method) return 0;
    const ostrel::MethodReading again =
        ostrel::ReadMethodDocument(ostrel::WriteMethodDocument(*method));
    const auto* reread = std::get_if<ostrel::MethodDocument>(&again);
    if (!reread || !SameMethod(*method, *reread)) std::abort();
    return 0;
}
