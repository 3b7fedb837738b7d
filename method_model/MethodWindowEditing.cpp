// The oven program window's editing beside its computing: Undo's steps, the method file the
// inputs belong to (the caption's name and unsaved mark, the choosers' folder and name), and the
// question before Open replaces edited inputs or the program ends.
#include <utility>

#include "MethodTexts.h"
#include "MethodWindowControls.h"
#include "MethodWindowModel.h"

namespace ostrel {

using namespace method_ids;

void MethodWindowModel::RememberForUndo() {
    undoHistory.Remember({ReadInputs(), false, translation.ReadInputs()});
    controls.EnableControl(kUndoButton, true);
}

void MethodWindowModel::RememberRampsForUndo() {
    ProgramInputs before = ReadInputs();
    before.rampCells = settledRamps;
    undoHistory.Remember({std::move(before), true, std::nullopt});
    controls.EnableControl(kUndoButton, true);
}

void MethodWindowModel::Undo() {
    const std::optional<UndoHistory::Step> step = undoHistory.TakeLast();
    if (!step) return;
    if (step->rampsOnly) {
        ReplaceRampCells(step->inputs.rampCells);
    } else {
        ShowInputs(step->inputs);
    }
    if (step->translation) translation.ShowInputs(*step->translation);
    controls.EnableControl(kUndoButton, !undoHistory.IsEmpty());
    Recompute();
}

void MethodWindowModel::ReplaceRampCells(const std::vector<std::vector<std::string>>& cells) {
    for (int row = controls.TableRowCount(kRampTable) - 1; row >= 0; --row) {
        controls.RemoveTableRow(kRampTable, row);
    }
    for (const auto& rowCells : cells) controls.AppendTableRow(kRampTable, rowCells);
}

std::string MethodWindowModel::CurrentDocument() const {
    return WriteMethodDocument(CurrentMethod());
}

void MethodWindowModel::ShowCaption() {
    std::string caption = session.Caption(Text(kWindowTitle), Text(kUntitledMethod),
                                          session.IsEdited(CurrentDocument()));
    if (caption == shownCaption) return;
    shownCaption = std::move(caption);
    controls.SetControlText(kMethodWindow, shownCaption);
}

// The folder of the method file open now, else of the one opened or saved last.
std::string MethodWindowModel::ChooserFolder() const {
    return session.Folder(methodFiles ? methodFiles->LastMethodPath() : std::string());
}

// The file open now is offered under its own name; a new method under the default one.
bool MethodWindowModel::SaveMethodAs() {
    return Save(
        kSaveMethod, Text(kMethodFileType), std::string(kMethodFileExtension),
        [this](const std::string& path) { return SaveMethodFile(path); }, session.Name());
}

bool MethodWindowModel::HasUnsavedEdits() const {
    return session.IsEdited(CurrentDocument());
}

bool MethodWindowModel::SettleEditsBeforeQuitting() {
    const bool settled = SettleEditsBeforeReplacing(kUnsavedChangesOnQuit);
    ShowCaption();
    return settled;
}

// Edited inputs saved, given up or kept, as the user answers; true when they may be replaced.
bool MethodWindowModel::SettleEditsBeforeReplacing(int questionId) {
    if (!session.IsEdited(CurrentDocument())) return true;
    switch (controls.AskToSaveChanges(Text(questionId), Text(kSaveChanges), Text(kDiscardChanges),
                                      Text(kCancelOpening))) {
        case UnsavedChoice::Save:
            return SaveMethodAs() && !session.IsEdited(CurrentDocument());
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Cancel:
            break;
    }
    return false;
}

}  // namespace ostrel
