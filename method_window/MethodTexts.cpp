/*
 * Composes the window's messages and titles from resource strings.
 */
#include "MethodTexts.h"

#include "display/UnitNames.h"

namespace ostrel {

QString DescribeRefusal(const ResourceDocument& resources, const InputError& error) {
    // The enum value is an offset from the first id, so the strings must keep the enum's order.
    QString input = resources.String(method_ids::kFirstInputName + static_cast<int>(error.input));
    if (error.ramp > 0) {
        input = input.arg(error.ramp);
    }
    if (error.side == SetupSide::New) {
        input = resources.String(method_ids::kNewColumnInput).arg(input);
    }
    // Filling both places in one call keeps a percent sign inside the input's name from being
    // taken as a placeholder.
    return resources.String(method_ids::kRefusal)
        .arg(input, resources.String(method_ids::kFirstFault + static_cast<int>(error.fault)));
}

QString UnitName(const ResourceDocument& resources, PressureUnit unit) {
    return resources.String(PressureUnitNameId(unit));
}

// Splits at the last comma and drops the space after it: "Flow, split, mL" becomes "Flow, split"
// above "mL". A title without ", " comes back unchanged.
QString UnitOnItsOwnLine(const QString& title) {
    const qsizetype comma = title.lastIndexOf(QStringLiteral(", "));
    if (comma < 0) return title;
    return title.left(comma) + QLatin1Char('\n') + title.mid(comma + 2);
}

}  // namespace ostrel
