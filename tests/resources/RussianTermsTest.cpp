// One Russian term per quantity in the calculator and the oven program window.
#include <gtest/gtest.h>

#include <vector>

#include "resources/BuiltInDocument.h"

namespace ostrel {
namespace {

constexpr int kCalculatorDialog = 102;
constexpr int kNoControl = 0;

struct Quantity {
    const char* name;
    const char* term;  // as the calculator's label says it, in lower case
    int calculatorLabel;
    std::vector<int> windowStrings;
    std::vector<const char*> wrongTerms;  // other words a reader could take for this quantity
};

const Quantity kQuantities[] = {
    {"holdup", "перепускное время", 1059, {330, 345}, {"удерживани", "мёртвое"}},
    {"outlet flow", "выходной поток", 1038, {314, 342, 345, 371}, {}},
    {"velocity", "средняя скорость", 1039, {328, 343, 345}, {}},
    {"inlet pressure", "давление на входе", 1037, {313, 329, 341, 345, 371}, {}},
    {"outlet pressure", "давление на выходе", 1040, {312, 363}, {}},
    {"film", "толщина пленки", 1056, {307, 362}, {"плёнк"}},
    {"inlet temperature", "температура на входе", 1060, {364}, {"испарител"}},
    {"oven", "термостат", kNoControl, {300, 301, 352}, {"печь", "печи"}},
};

// The text as read, mnemonic markers and line breaks aside, in lower case.
QString Plain(QString text) {
    return text.remove('&').replace('\n', ' ').toLower();
}

QString CalculatorLabel(const ResourceDocument& document, int id) {
    const std::optional<DialogTemplate> dialog = document.Dialog(kCalculatorDialog);
    if (!dialog) return {};
    for (const ControlTemplate& control : dialog->controls) {
        if (control.id == id) return Plain(control.text);
    }
    return {};
}

TEST(RussianTermsTest, EachQuantityHasTheCalculatorsTermInTheWindow) {
    const ResourceDocument document = BuiltInDocument();
    for (const Quantity& quantity : kQuantities) {
        SCOPED_TRACE(quantity.name);
        const QString term = QString::fromUtf8(quantity.term);
        if (quantity.calculatorLabel != kNoControl) {
            EXPECT_TRUE(CalculatorLabel(document, quantity.calculatorLabel).contains(term))
                << CalculatorLabel(document, quantity.calculatorLabel).toStdString();
        }
        for (const int id : quantity.windowStrings) {
            const QString text = Plain(document.String(id));
            EXPECT_TRUE(text.contains(term)) << id << ": " << text.toStdString();
            for (const char* wrong : quantity.wrongTerms) {
                EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << id << ": " << wrong;
            }
        }
    }
}

}  // namespace
}  // namespace ostrel
