#pragma once
// The home scene's import screens on a canvas of their own above the others: the import dialog
// ("importDialog": the original beside the result, grid size and colours with sliders and - / +
// buttons, the recommended colour count, the detail as three segments, "Create") and the note My Work's
// Import button opens ("importHelp": how to bring an image in).
namespace hueworks {

class ImportDialog;

ImportDialog* buildImportScreens();
// Shows the note on how to import (drop a file on the window, or --import FILE).
void showImportHelp();

}  // namespace hueworks
