/*
 * Turns a dialog template into live child widgets of a QDialog. A first pass creates, styles and
 * places each control, filling two lists that share an index: the templates used and the widgets
 * made from them. Later passes over the finished lists tie up-downs to edits, group radio buttons,
 * set stacking and Tab order, and give accessible names. They run last because they look at
 * neighbouring controls, ids or final geometry. The dialog is the parent of the widgets and so
 * owns them.
 */
#include "TemplateBuilder.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ControlLabels.h"
#include "resources/ResourceDocument.h"
#include "widgets/BandSlider.h"
#include "widgets/DialogEdit.h"
#include "widgets/DialogRadioButton.h"
#include "widgets/DropDownComboBox.h"
#include "widgets/GroupFrame.h"
#include "widgets/HorizontalUpDown.h"
#include "widgets/StaticText.h"

namespace ostrel {

namespace {

// A static expands a tab to the next stop of eight average characters.
constexpr int kTabStopCharacters = 8;

QWidget* CreateTrackbar(const ControlTemplate& control, QWidget* parent) {
    auto* slider = new BandSlider(parent);
    slider->EnableBand(control.HasStyle("TBS_ENABLESELRANGE"));
    return slider;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
    auto* edit = new DialogEdit(control.text, control.HasStyle("ES_READONLY"), parent);
    edit->setFrame(control.HasStyle("WS_BORDER"));
    return edit;
}

QWidget* CreateStatic(const ControlTemplate& control, const DialogUnits& units, QWidget* parent) {
    // Left unless a style says otherwise; with both styles set, SS_RIGHT wins because it is tested
    // last.
    Qt::Alignment alignment = Qt::AlignLeft;
    if (control.HasStyle("SS_CENTER")) alignment = Qt::AlignHCenter;
    if (control.HasStyle("SS_RIGHT")) alignment = Qt::AlignRight;
    // The stop is in pixels: a baseX of 6 puts the stops 48 pixels apart.
    auto* text = new StaticText(alignment, kTabStopCharacters * units.baseX, parent);
    text->setText(control.text);
    return text;
}

QWidget* CreateGroupBox(const ControlTemplate& control, QWidget* parent) {
    return new GroupFrame(control.text, parent);
}

QWidget* CreateCombo(const ControlTemplate& control, QWidget* parent) {
    auto* combo = new DropDownComboBox(parent);
    combo->setEditable(!control.HasStyle("CBS_DROPDOWNLIST"));
    return combo;
}

QWidget* CreateButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QPushButton(control.text, parent);
    const bool isDefault = control.HasStyle("BS_DEFPUSHBUTTON");
    // Qt makes push buttons in a dialog auto-default, so one with the focus would take over Enter.
    // Turning this off for the others leaves Enter to the template's default button.
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    return button;
}

QWidget* CreateRadio(const ControlTemplate& control, QWidget* parent) {
    return new DialogRadioButton(control.text, parent);
}

QWidget* CreateIcon(const ControlTemplate& control, const QRect& pixels,
                    const ResourceDocument& resources, QWidget* parent) {
    auto* picture = new QLabel(parent);
    // An icon control's text is the decimal id of its icon. When no icon is found the label stays
    // empty but still takes its place in the lists.
    const QIcon icon = resources.Icon(control.text.toInt());
    if (!icon.isNull()) picture->setPixmap(icon.pixmap(pixels.size()));
    return picture;
}

QWidget* CreateControl(const ControlTemplate& control, const DialogUnits& units,
                       const ResourceDocument& resources, QWidget* parent) {
    if (control.kind == "trackbar") return CreateTrackbar(control, parent);
    if (control.kind == "edit") return CreateEdit(control, parent);
    if (control.kind == "updown") return new HorizontalUpDown(parent);
    if (control.kind == "static") return CreateStatic(control, units, parent);
    if (control.kind == "groupbox") return CreateGroupBox(control, parent);
    if (control.kind == "radio") return CreateRadio(control, parent);
    if (control.kind == "combobox") return CreateCombo(control, parent);
    if (control.kind == "button") return CreateButton(control, parent);
    if (control.kind == "icon") {
        // The picture needs its pixel size now, since the widget gets its geometry only after it
        // is created.
        return CreateIcon(control, units.ToPixels(control.x, control.y, control.w, control.h),
                          resources, parent);
    }
    // The null result tells BuildTemplate to skip the control.
    return nullptr;
}

// The kinds listed never take the focus, even with WS_TABSTOP. Other controls without that style
// can be clicked into but are passed over by Tab.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    static const QStringList kNeverFocused{"static", "groupbox", "icon", "updown"};
    if (kNeverFocused.contains(control.kind)) return Qt::NoFocus;
    return control.HasStyle("WS_TABSTOP") ? Qt::StrongFocus : Qt::ClickFocus;
}

void PlaceControl(QWidget& widget, const ControlTemplate& control, const DialogUnits& units) {
    QRect pixels = units.ToPixels(control.x, control.y, control.w, control.h);
    // A drop-down's template height is that of its open list; the closed box is one line.
    if (control.kind == "combobox") pixels.setHeight(widget.sizeHint().height());
    // Some faces draw descenders below their stated descent; a static keeps room for them.
    if (const auto* text = qobject_cast<const StaticText*>(&widget)) {
        pixels.setHeight(pixels.height() + text->DescenderOverhang());
    }
    widget.setGeometry(pixels);
}

void ApplyCommonStyles(QWidget& widget, const ControlTemplate& control) {
    // NameForAccessibility reads the id back from this name, so it must stay a plain decimal
    // number.
    widget.setObjectName(QString::number(control.id));
    widget.setFocusPolicy(FocusPolicyOf(control));
    widget.setEnabled(!control.HasStyle("WS_DISABLED"));
}

// An up-down with the auto-buddy style takes the edit created just before it.
void AttachBuddies(const std::vector<const ControlTemplate*>& templates,
                   const std::vector<QWidget*>& widgets) {
    // Starts at 1 because the first control has none before it. Controls of unknown kind are in
    // neither list, so "just before" means the previous widget actually made.
    for (size_t i = 1; i < widgets.size(); ++i) {
        auto* upDown = qobject_cast<HorizontalUpDown*>(widgets[i]);
        if (upDown && templates[i]->HasStyle("UDS_AUTOBUDDY")) {
            upDown->SetBuddy(qobject_cast<QLineEdit*>(widgets[i - 1]));
        }
    }
}

// A group of radio buttons runs from a control with WS_GROUP to the next one.
void JoinRadioGroups(QDialog& dialog, const std::vector<const ControlTemplate*>& templates,
                     const std::vector<QWidget*>& widgets) {
    // All radio buttons share the dialog as parent, so without button groups Qt would treat them
    // as one exclusive set. A group is made only when its first radio button turns up: radio with
    // WS_GROUP, radio, static with WS_GROUP, radio gives two groups, of two buttons and one.
    QButtonGroup* group = nullptr;
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (templates[i]->HasStyle("WS_GROUP")) group = nullptr;
        auto* radio = qobject_cast<QRadioButton*>(widgets[i]);
        if (!radio) continue;
        if (!group) {
            group = new QButtonGroup(&dialog);
            group->setExclusive(true);
        }
        group->addButton(radio);
    }
}

// The first control ends on top, as the first of a template does.
void StackAndChain(const std::vector<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // Each widget goes beneath all earlier ones, so A, B, C end with A on top and C at the
        // bottom. This comes before the focus test because controls without focus need stacking
        // too.
        widget->lower();
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// Edits, sliders and combo boxes have no caption of their own and give an empty string, which
// sends the caller on to their label.
QString OwnText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return box->title();
    return {};
}

QString SurroundingGroupTitle(const QWidget& widget, const std::vector<QWidget*>& widgets) {
    for (QWidget* other : widgets) {
        const auto* box = qobject_cast<const QGroupBox*>(other);
        // Both rectangles are in the dialog's coordinates, so the controls must be placed first.
        // With nested boxes, the first in template order wins.
        if (box && box->geometry().contains(widget.geometry())) return box->title();
    }
    return {};
}

void NameForAccessibility(const BuiltTemplate& built) {
    for (QWidget* widget : built.order) {
        QString name = OwnText(*widget);
        if (name.isEmpty()) {
            // The group title is used only when no label control exists; a label with empty text
            // leaves the name empty.
            const auto label = built.controls.find(LabelOf(widget->objectName().toInt()));
            name = label != built.controls.end() ? OwnText(*label->second)
                                                 : SurroundingGroupTitle(*widget, built.order);
        }
        widget->setAccessibleName(name);
    }
}

}  // namespace

BuiltTemplate BuildTemplate(QDialog& dialog, const DialogTemplate& dialogTemplate,
                            const ResourceDocument& resources) {
    BuiltTemplate built;
    const QFont font = DialogFont(dialogTemplate);
    // Must come before the controls are placed: a combo box's height is its size hint, which
    // follows the font inherited from the dialog. The dialog units are derived from the same font.
    dialog.setFont(font);
    built.units = DialogUnits::Of(font);
    dialog.setWindowTitle(dialogTemplate.caption);
    dialog.setFixedSize(built.units.ToPixelsX(dialogTemplate.width),
                        built.units.ToPixelsY(dialogTemplate.height));

    std::vector<const ControlTemplate*> templates;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, built.units, resources, &dialog);
        if (!widget) continue;
        ApplyCommonStyles(*widget, control);
        PlaceControl(*widget, control, built.units);
        // Points into dialogTemplate, which outlives this local list. Pushing to both lists
        // together, after the null check, keeps their indexes equal.
        templates.push_back(&control);
        built.order.push_back(widget);
        // If an id occurs twice, emplace keeps the first widget; the second is found only in
        // order.
        if (control.id >= 0) built.controls.emplace(control.id, widget);
    }
    AttachBuddies(templates, built.order);
    JoinRadioGroups(dialog, templates, built.order);
    StackAndChain(built.order);
    NameForAccessibility(built);
    return built;
}

}  // namespace ostrel
