// The program's windows, created once and kept for the whole run, and what
// the main window asks of the others. The main window reaches them only
// through here, so that no window's code includes another window's header.
#pragma once

#include <QString>

#include <string>

#include "report/report_file.h"

namespace marivond {

// Creates the windows in their order: the main window (its creation fills it
// from today's date), the about box, the report viewer, the socionics window.
// Only the main window is shown afterwards, by the caller; the other three
// make their controls when they are first needed.
void CreateForms();

// Frees the windows again (the application's end; tests between cases).
void FreeForms();

// In which order a request sets the caption and loads the file.
enum class ReportOrder { LoadThenCaption, CaptionThenLoad };

// Loads `file_name` into the report viewer, captions it and shows it modally.
// A request passes OpenedThisRequest, so that only the file its writer opened
// is shown.
void ShowReport(const std::string& file_name, const QString& caption, ReportOrder order,
                WorkFileOrigin origin = WorkFileOrigin::Any);

// Captions the report viewer ahead of a request that may stop before it shows it.
void CaptionReport(const QString& caption);

// Shows the about box modally, centred on the main window.
void ShowAboutBox();

// Shows the socionics window modeless, or brings it to the front when it is open.
void ShowSocionicsWindow();

}  // namespace marivond
